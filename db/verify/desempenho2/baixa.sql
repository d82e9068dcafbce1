SELECT 1 / (count(*) = 5)::int FROM pg_proc
 WHERE pronamespace = 'kovra_fin'::regnamespace
   AND proname IN ('pkg_titulo_receber.recebido', 'pkg_titulo_receber.aberto_bruto_de', 'pkg_titulo_receber.multa_de',
                   'pkg_titulo_receber.mora_de', 'pkg_titulo_receber.atualizado_de');
SELECT 'kovra_fin.titulo_receber_vencimento'::regclass;
