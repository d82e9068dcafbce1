DROP TRIGGER IF EXISTS descarta_sessoes_encerradas ON kovra.clausula_in_sessao;
DROP TRIGGER IF EXISTS descarta_sessoes_encerradas ON kovra.kovra_session;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.extenso_ingles', 'kovra.extenso_espanhol', 'kovra.extenso_moeda_indice', 'kovra.extenso_ingles_ate_mil', 'kovra.extenso_espanhol_ate_mil', 'kovra.extenso', 'kovra.extenso_ate_mil', 'kovra.valida_gtin', 'kovra.info_sessao', 'kovra.set_nls_parameters', 'kovra.pkg_rpl.disable_replication_mode', 'kovra.pkg_rpl.enable_replication_mode', 'kovra.pkg_kovra.verifica_permissao', 'kovra.pkg_kovra.get_no_delete', 'kovra.pkg_kovra.get_no_update', 'kovra.pkg_kovra.get_no_insert', 'kovra.pkg_kovra.permissao', 'kovra.pkg_kovra.get_form', 'kovra.pkg_kovra.set_form', 'kovra.pkg_kovra.get_empresa', 'kovra.pkg_kovra.set_empresa', 'kovra.pkg_erro.mensagem_erro', 'kovra.pkg_erro.mensagem_pkg', 'kovra.so_numero', 'kovra.so_caracter', 'kovra_pcp.numero_contrato', 'kovra.formata_rg_inscricao', 'kovra.formata_cnpj') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
