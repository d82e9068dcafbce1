SELECT 1 / (count(DISTINCT p.pronamespace::regnamespace || '.' || p.proname) = 1)::int FROM pg_proc p
 WHERE p.pronamespace::regnamespace || '.' || p.proname IN ('kovra_agr.pkg_emissao_receituario.imprime_receituario');
