SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra_ger'::regnamespace AND proname = 'pkg_tabela_rateio_item.incluir_distribuicao_entrada';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra_ger'::regnamespace AND proname = 'pkg_tabela_rateio_item.incluir_nota_entrada_custo';
