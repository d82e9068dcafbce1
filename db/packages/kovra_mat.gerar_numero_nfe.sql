-- Stand-in of KOVRA_MAT.GERAR_NUMERO_NFE(company, note type [, series, species]): the next
-- number of the company's documents of that series (the company's NF-e series when none
-- is given; the note type and species do not change it here). The counter row stays
-- locked until the caller's transaction ends, so concurrent runs of one company wait for
-- each other and never share a number.
CREATE OR REPLACE FUNCTION kovra_mat.gerar_numero_nfe(p_empresa numeric, p_tipo varchar,
    p_serie varchar DEFAULT NULL, p_especie varchar DEFAULT NULL) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE v numeric; v_serie varchar;
BEGIN
  v_serie := coalesce(p_serie, (SELECT serie_nfe FROM kovra_ven.parametros WHERE codigo_empresa = p_empresa), '1');
  INSERT INTO kovra_mat.numeracao_nfe (codigo_empresa, serie, ultimo_numero)
  VALUES (p_empresa, v_serie, 1)
  ON CONFLICT (codigo_empresa, serie) DO UPDATE SET ultimo_numero = kovra_mat.numeracao_nfe.ultimo_numero + 1
  RETURNING ultimo_numero INTO v;
  RETURN v;
END $$;
