DELETE FROM kovra.contador_numeracao;
DROP TRIGGER IF EXISTS protege_nota_documento ON kovra_mat.nota_saida;
DELETE FROM kovra.documento_autorizado;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra.protege_contador', 'kovra.protege_nota_documento', 'kovra.registra_documentos_autorizados', 'kovra.gera_protecao_documento', 'kovra.regras_valem') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
