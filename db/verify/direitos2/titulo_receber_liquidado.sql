SELECT 1 / count(*) FROM pg_trigger WHERE tgname IN ('protege_titulo_receber', 'protege_movimento_bancario', 'recebimento_tem_movimento');
SELECT movimento_estornado FROM kovra_fin.movimento_bancario WHERE false;
SELECT 'kovra_fin.estorna_movimento_bancario(numeric)'::regprocedure, 'kovra_fin.baixa_de_recebimentos(numeric)'::regprocedure;
