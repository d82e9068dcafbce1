SELECT 1 / (count(DISTINCT p.pronamespace::regnamespace || '.' || p.proname) = 2)::int FROM pg_proc p
 WHERE p.pronamespace::regnamespace || '.' || p.proname IN ('kovra_ger.pkg_tabela_rateio_item.incluir_distribuicao_entrada', 'kovra_ger.pkg_tabela_rateio_item.incluir_nota_entrada_custo');
