SELECT 'cripto'::regnamespace;
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'chave_segredos';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'cifra_segredo';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'decifra_segredo';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'cifra_segredos';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'confere_segredo';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'segredo';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra_nfe'::regnamespace AND proname = 'hash_csrt';
