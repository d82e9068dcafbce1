SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra_agr'::regnamespace AND proname = 'pkg_emissao_receituario.imprime_receituario';
