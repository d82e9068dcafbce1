DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fis.pkg_cte_pedido.saldo_pedido_cte') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fis.pkg_cte.desfaturar_cte_romaneio', 'kovra_fis.pkg_cte.desfaturar_cte') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fin.pkg_titulo_receber.valor_recebido_todos', 'kovra_fis.pkg_cte.gerar_nota_entrada_carta_frete') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fis.pkg_cte.descricao_forma_emissao', 'kovra_fis.pkg_cte.descricao_situacao', 'kovra_fis.pkg_cte.cancelar_cte') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fis.tributacao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fis.pkg_mdfe.faturar_mdfe_romaneio') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fis.pkg_inconsistencia_contabil.zera_inconsistencia', 'kovra_fis.pkg_inconsistencia_contabil.grava_inconsistencia', 'kovra_fis.pkg_inconsistencia_contabil.adiciona_inconsistencia') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fis.livro_pis_cofins_item', 'kovra_fis.grupo_credito_pis_cofins', 'kovra_fis.livro_icms_item') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DROP TRIGGER IF EXISTS item_pedido_exportacao_do_item ON kovra_ven.item_pedido_exportacao;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ven.item_pedido_exportacao_do_item') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fis.chave_acesso_mdfe', 'kovra.codigo_numerico_chave', 'kovra_fis.pkg_mdfe.descricao_tipo_emitente', 'kovra_fis.pkg_mdfe.descricao_forma_emissao', 'kovra_fis.pkg_mdfe.descricao_situacao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_fis.chave_acesso_cte') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
DROP TRIGGER IF EXISTS descarta_sessoes_encerradas ON kovra_fis.inconsistencia_contabil_sessao;
