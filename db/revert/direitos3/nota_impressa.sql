DROP TRIGGER protege_nota_impressa ON kovra_mat.nota_saida;
DROP FUNCTION kovra_mat.protege_nota_impressa();
DROP FUNCTION kovra_mat.toma_numero_formulario(numeric, numeric);
DROP TRIGGER protege_contador ON kovra_mat.nota_saida_sequencia;
DELETE FROM kovra.contador_numeracao WHERE tabela = 'kovra_mat.nota_saida_sequencia';
