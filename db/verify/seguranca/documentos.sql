SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'regras_valem';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'gera_protecao_documento';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'registra_documentos_autorizados';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'protege_nota_documento';
SELECT 1 / count(*) FROM pg_trigger WHERE tgrelid = 'kovra_mat.nota_saida'::regclass AND tgname = 'protege_nota_documento';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'protege_contador';
