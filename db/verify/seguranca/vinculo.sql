SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'nome_proprio_no_vinculo';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'protege_vinculo';
