DROP TRIGGER protege_item_nota_entrada_fechada ON kovra_mat.item_entrada;
DROP TRIGGER protege_nota_entrada_fechada ON kovra_mat.nota_entrada;
DROP FUNCTION kovra_mat.protege_item_nota_entrada_fechada();
DROP FUNCTION kovra_mat.protege_nota_entrada_fechada();
DROP FUNCTION kovra_mat.reabre_nota_entrada(numeric);
DROP TABLE kovra_mat.reabertura_nota_entrada;
