DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.chave_com_digito', 'kovra.dual_atualiza', 'kovra.descarta_sessoes_encerradas', 'kovra.sessao_atual', 'kovra.inicio_sessao', 'kovra.chave_sessao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
