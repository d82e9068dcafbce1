-- Stand-in of KOVRA_MAT.PKG_NOTA_SAIDA: opening and closing a billing date of a company.
-- A date opens from nothing or from 'P' or 'F'; only an open date closes.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_saida.abrir_data_faturamento"(p_codigo_empresa numeric, p_data oracle.date)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF p_data IS NULL THEN RAISE EXCEPTION 'ORA-20110: Data de faturamento não informada.'; END IF;
  INSERT INTO kovra_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento,
      usuario_abertura, data_abertura, situacao)
  VALUES (nextval('kovra_fis.sq_controle_data_faturamento'), p_codigo_empresa, trunc(p_data), upper(session_user), oracle.sysdate(), 'A')
  ON CONFLICT (codigo_empresa, data_faturamento) DO UPDATE
    SET situacao = 'A', usuario_abertura = excluded.usuario_abertura, data_abertura = excluded.data_abertura;
END $$;
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_saida.fechar_data_faturamento"(p_codigo_empresa numeric, p_data oracle.date)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE kovra_fis.controle_data_faturamento
     SET situacao = 'F', usuario_fechamento = upper(session_user), data_fechamento = oracle.sysdate()
   WHERE codigo_empresa = p_codigo_empresa AND data_faturamento = trunc(p_data) AND situacao = 'A';
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20111: A data de faturamento % não está aberta.', to_char(p_data, 'DD/MM/YYYY');
  END IF;
END $$;
