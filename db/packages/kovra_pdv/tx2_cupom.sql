-- A value with the given number of decimals, as the NFC-e writes it.
CREATE OR REPLACE FUNCTION kovra_pdv.format_valor_nfce(p_valor numeric, p_decimais integer) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT trim(to_char(round(coalesce(p_valor, 0), p_decimais),
                      'FM999999999990' || CASE WHEN p_decimais > 0 THEN '.' || repeat('0', p_decimais) ELSE '' END))
$$;
-- A phone as the NF-e writes it: the digits left-padded to 12, less the first.
CREATE OR REPLACE FUNCTION kovra_pdv.fone_nfce(p_fone varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN kovra.so_numero(p_fone) IS NOT NULL THEN substr(lpad(kovra.so_numero(p_fone), 12, '0'), 2, 11) END
$$;
