-- Stand-in of KOVRA_MAT.GERAR_NUMERO_NFE: the next NF-e number of a company and series.
-- The counter row stays locked until the caller's transaction ends, so concurrent runs
-- of one company wait for each other and never share a number.
CREATE OR REPLACE FUNCTION kovra_mat.gerar_numero_nfe(p_codigo_empresa numeric, p_serie varchar) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE v numeric;
BEGIN
  INSERT INTO kovra_mat.numeracao_nfe (codigo_empresa, serie, ultimo_numero)
  VALUES (p_codigo_empresa, coalesce(p_serie, '1'), 1)
  ON CONFLICT (codigo_empresa, serie) DO UPDATE SET ultimo_numero = kovra_mat.numeracao_nfe.ultimo_numero + 1
  RETURNING ultimo_numero INTO v;
  RETURN v;
END $$;
