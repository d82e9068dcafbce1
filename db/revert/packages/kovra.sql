DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.extenso_ingles', 'kovra.extenso_espanhol', 'kovra.extenso_moeda_indice', 'kovra.extenso_ingles_ate_mil', 'kovra.extenso_espanhol_ate_mil') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.extenso', 'kovra.extenso_ate_mil') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.valida_gtin') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.info_sessao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.set_nls_parameters') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.pkg_rpl.disable_replication_mode', 'kovra.pkg_rpl.enable_replication_mode') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.pkg_kovra.verifica_permissao', 'kovra.pkg_kovra.get_no_delete', 'kovra.pkg_kovra.get_no_update', 'kovra.pkg_kovra.get_no_insert', 'kovra.pkg_kovra.permissao', 'kovra.pkg_kovra.get_form', 'kovra.pkg_kovra.set_form', 'kovra.pkg_kovra.get_empresa', 'kovra.pkg_kovra.set_empresa') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.pkg_erro.mensagem_erro', 'kovra.pkg_erro.mensagem_pkg') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.so_numero') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.so_caracter') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_pcp.numero_contrato', 'kovra.formata_rg_inscricao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.formata_cnpj') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DROP TRIGGER IF EXISTS descarta_sessoes_encerradas ON kovra.clausula_in_sessao;
DROP TRIGGER IF EXISTS descarta_sessoes_encerradas ON kovra.kovra_session;
