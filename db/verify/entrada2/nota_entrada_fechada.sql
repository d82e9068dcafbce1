SELECT 1 / count(*) FROM pg_trigger WHERE tgname IN ('protege_nota_entrada_fechada', 'protege_item_nota_entrada_fechada');
SELECT sequencial_nota_entrada, transacao FROM kovra_mat.reabertura_nota_entrada WHERE false;
SELECT 'kovra_mat.reabre_nota_entrada(numeric)'::regprocedure;
