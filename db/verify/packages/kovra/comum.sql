SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'chave_sessao';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'inicio_sessao';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'sessao_atual';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'descarta_sessoes_encerradas';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'dual_atualiza';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra'::regnamespace AND proname = 'chave_com_digito';
