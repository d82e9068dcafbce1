-- The series a document type numbers in when the caller names none.
CREATE OR REPLACE FUNCTION kovra_mat.serie_numero_nfe(p_empresa numeric, p_tipo varchar, p_serie varchar)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT coalesce(p_serie,
           (SELECT CASE upper(p_tipo) WHEN 'NFS' THEN coalesce(serie_nfse, serie_nfe)
                                      WHEN 'NSP' THEN coalesce(serie_nfe_sai_produtor_rural, serie_nfe)
                                      WHEN 'DS' THEN coalesce(serie_devolucao_saida, serie_nfe)
                                      WHEN 'NE' THEN coalesce(serie_materia_prima, serie_nfe)
                                      WHEN 'NEP' THEN coalesce(serie_nfe_ent_produtor_rural, serie_nfe)
                                      ELSE serie_nfe END
              FROM kovra_ven.parametros WHERE codigo_empresa = p_empresa), '1')
$$;

-- GERAR_NUMERO_NFE(company, type [, series, species]): types NS (outbound note), NSP (rural
-- producer's note), NFS (service note), and the incoming notes the company issues itself, NE
-- (an entry), DS (a customer's return) and NEP (a rural producer's entry), number in their
-- own series. The counter row stays
-- locked until the caller's transaction ends, so concurrent savers wait for each other and
-- a rolled-back save gives its number back.
CREATE OR REPLACE FUNCTION kovra_mat.gerar_numero_nfe(p_empresa numeric, p_tipo varchar,
    p_serie varchar DEFAULT NULL, p_especie varchar DEFAULT NULL) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE v numeric; v_serie varchar := kovra_mat.serie_numero_nfe(p_empresa, p_tipo, p_serie);
BEGIN
  INSERT INTO kovra_mat.numeracao_nfe (codigo_empresa, serie, ultimo_numero)
  VALUES (p_empresa, v_serie, 1)
  ON CONFLICT (codigo_empresa, serie) DO UPDATE SET ultimo_numero = kovra_mat.numeracao_nfe.ultimo_numero + 1
  RETURNING ultimo_numero INTO v;
  RETURN v;
END $$;

-- The number GERAR_NUMERO_NFE would hand out next, without taking it.
CREATE OR REPLACE FUNCTION kovra_mat.proximo_numero_nfe(p_empresa numeric, p_tipo varchar,
    p_serie varchar DEFAULT NULL, p_especie varchar DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT ultimo_numero FROM kovra_mat.numeracao_nfe
                    WHERE codigo_empresa = p_empresa AND serie = kovra_mat.serie_numero_nfe(p_empresa, p_tipo, p_serie)), 0) + 1
$$;
