DELETE FROM kovra_pdv.bandeira_cartao;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_pdv.fone_nfce', 'kovra_pdv.format_valor_nfce', 'kovra_pdv.tef_aprovado', 'kovra_pdv.format_date_nfce', 'kovra_pdv.retorna_forma_pgto_nfce', 'kovra_pdv.format_date_pdv', 'kovra_pdv.digito_chave_acesso', 'kovra_pdv.descricao_situacao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
