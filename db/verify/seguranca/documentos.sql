SELECT 1 / (count(DISTINCT p.pronamespace::regnamespace || '.' || p.proname) = 5)::int FROM pg_proc p
 WHERE p.pronamespace::regnamespace || '.' || p.proname IN ('kovra.regras_valem', 'kovra.gera_protecao_documento', 'kovra.registra_documentos_autorizados', 'kovra.protege_nota_documento', 'kovra.protege_contador');
SELECT 1 / (count(*) = 1)::int FROM pg_trigger WHERE (tgrelid, tgname::text) IN (('kovra_mat.nota_saida'::regclass, 'protege_nota_documento'));
