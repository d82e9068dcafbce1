SELECT 1 / (count(DISTINCT p.pronamespace::regnamespace || '.' || p.proname) = 6)::int FROM pg_proc p
 WHERE p.pronamespace::regnamespace || '.' || p.proname IN ('kovra.chave_sessao', 'kovra.inicio_sessao', 'kovra.sessao_atual', 'kovra.descarta_sessoes_encerradas', 'kovra.dual_atualiza', 'kovra.chave_com_digito');
