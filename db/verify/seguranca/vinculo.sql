SELECT 1 / (count(DISTINCT p.pronamespace::regnamespace || '.' || p.proname) = 2)::int FROM pg_proc p
 WHERE p.pronamespace::regnamespace || '.' || p.proname IN ('kovra.nome_proprio_no_vinculo', 'kovra.protege_vinculo');
