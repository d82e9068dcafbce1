SELECT 1 / (count(DISTINCT p.pronamespace::regnamespace || '.' || p.proname) = 7)::int FROM pg_proc p
 WHERE p.pronamespace::regnamespace || '.' || p.proname IN ('kovra.chave_segredos', 'kovra.cifra_segredo', 'kovra.decifra_segredo', 'kovra.cifra_segredos', 'kovra.confere_segredo', 'kovra.segredo', 'kovra_nfe.hash_csrt');
SELECT 'cripto'::regnamespace;
