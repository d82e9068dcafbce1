CREATE FUNCTION kovra.entidade_usuario_sessao() RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT id_entidade FROM kovra_rh.funcionario WHERE upper(username) = upper(session_user::text)
$$;
ALTER TABLE kovra.usuario_preferencias ENABLE ROW LEVEL SECURITY;
CREATE POLICY le_todas ON kovra.usuario_preferencias FOR SELECT USING (true);
CREATE POLICY grava_propria ON kovra.usuario_preferencias FOR INSERT
  WITH CHECK (id_entidade = kovra.entidade_usuario_sessao());
CREATE POLICY altera_propria ON kovra.usuario_preferencias FOR UPDATE
  USING (id_entidade = kovra.entidade_usuario_sessao()) WITH CHECK (id_entidade = kovra.entidade_usuario_sessao());
CREATE POLICY exclui_propria ON kovra.usuario_preferencias FOR DELETE
  USING (id_entidade = kovra.entidade_usuario_sessao());

-- Texts of the one-letter situations and of the emission forms.
CREATE FUNCTION kovra_nfe.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao WHEN 'D' THEN 'Em Digitação' WHEN 'P' THEN 'Em Processamento' WHEN 'A' THEN 'Autorizada'
                         WHEN 'G' THEN 'Denegada' WHEN 'C' THEN 'Cancelada' WHEN 'E' THEN 'Encerrada'
                         WHEN 'B' THEN 'Não Transmitida' WHEN 'X' THEN 'Rejeitada (656)' ELSE 'Desconhecida' END
$$;
CREATE FUNCTION kovra_nfe.descricao_forma_emissao(p_forma numeric) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma WHEN 1 THEN 'Normal' WHEN 3 THEN 'SCAN' WHEN 4 THEN 'EPEC' WHEN 5 THEN 'FS-DA'
                      WHEN 6 THEN 'SVC-AN' WHEN 7 THEN 'SVC-RS' WHEN 8 THEN 'SVC-SP' ELSE '' END
$$;
CREATE FUNCTION kovra_pdv.datavigencianotatecnica(p_codigo varchar) RETURNS oracle.date
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT data_vigencia FROM kovra_pdv.nota_tecnica_vigencia WHERE codigo_nota_tecnica = p_codigo);
END $$;
