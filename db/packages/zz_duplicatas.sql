-- KOVRA_FIN.VALOR_INDICE: the factor of a price index at a date, from the index's own value;
-- an index without one does not move (1).
CREATE OR REPLACE FUNCTION kovra_fin.valor_indice(p_codigo_indice numeric, p_data oracle.date)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT valor_indice FROM kovra_fin.indice WHERE codigo_indice = p_codigo_indice), 1::numeric)
$$;
