SELECT 1 / (count(*) = 7)::int FROM pg_trigger
 WHERE tgname IN ('protege_recebimento', 'limite_recebimento', 'estorno_pela_rotina');
SELECT 'kovra_fin.cancela_baixa_banco(numeric, numeric)'::regprocedure, 'kovra_fin.cancela_baixa_fatura(numeric)'::regprocedure,
       'kovra_fin.confere_cancelar_liquidacao()'::regprocedure, 'kovra.pela_rotina()'::regprocedure;
