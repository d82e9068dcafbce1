DROP TRIGGER IF EXISTS nota_fiscal_autorizada ON kovra_nfe.nota_fiscal;
DROP POLICY IF EXISTS exclui_propria ON kovra.usuario_preferencias;
DROP POLICY IF EXISTS altera_propria ON kovra.usuario_preferencias;
DROP POLICY IF EXISTS grava_propria ON kovra.usuario_preferencias;
DROP POLICY IF EXISTS le_todas ON kovra.usuario_preferencias;
ALTER TABLE kovra.usuario_preferencias DISABLE ROW LEVEL SECURITY, NO FORCE ROW LEVEL SECURITY;
DO $$ DECLARE r regprocedure; BEGIN
  FOR r IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
             WHERE n.nspname || '.' || p.proname IN ('kovra_nfe.pkg_nota_fiscal.cancelar_nfe', 'kovra_nfe.titulos_da_nota', 'kovra_nfe.pkg_nota_fiscal.setarformaemissao', 'kovra.pkg_kovra.set_usuario', 'kovra_nfe.pkg_nota_fiscal.validaregratransportadora', 'kovra_nfe.pkg_nota_fiscal.denegar_nfe_facade', 'kovra_nfe.pkg_nota_fiscal.linha_digitavel_nota', 'kovra_nfe.pkg_nota_fiscal.atualiza_linha_digitavel', 'kovra_nfe.nota_fiscal_autorizada', 'kovra_pdv.datavigencianotatecnica', 'kovra_nfe.chave_acesso_contingencia', 'kovra_nfe.codigo_uf', 'kovra_nfe.descricao_forma_emissao', 'kovra_nfe.descricao_situacao', 'kovra.entidade_usuario_sessao') LOOP
    EXECUTE format('DROP ROUTINE IF EXISTS %s CASCADE', r);
  END LOOP; END $$;
