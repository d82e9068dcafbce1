DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_ger.pkg_tabela_rateio_item.incluir_nota_entrada_custo', 'kovra_ger.pkg_tabela_rateio_item.incluir_distribuicao_entrada') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
