DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_pec.proximo_numero_manifesto', 'kovra_pec.pkg_frete_ctrc.cancela_frete', 'kovra_pec.pkg_frete_ctrc.gera_nota', 'kovra_pec.pkg_frete_ctrc.desfazer_nota', 'kovra_pec.frete_ctrc_travado', 'kovra_pec.peso_nota_frete', 'kovra_pec.pkg_frete_ctrc.gerar_frete', 'kovra_pec.valor_frete_peso', 'kovra_pec.arredonda_par', 'kovra_pec.cidade_frete', 'kovra_pec.serie_ctrc', 'kovra_pec.proximo_numero_ctrc', 'kovra_mat.gerar_numero_cte') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
