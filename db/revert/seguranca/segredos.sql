DELETE FROM kovra.coluna_segredo;
DROP SCHEMA IF EXISTS cripto CASCADE;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_nfe.hash_csrt', 'kovra.segredo', 'kovra.confere_segredo', 'kovra.cifra_segredos', 'kovra.decifra_segredo', 'kovra.cifra_segredo', 'kovra.chave_segredos') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
