-- Stand-in of KOVRA_MAT.CNPJ: 'S' when the text is a CNPJ with valid check digits (with or
-- without its mask), 'N' otherwise. Fourteen equal digits pass the digit rule but are no
-- CNPJ, and are refused.
CREATE OR REPLACE FUNCTION kovra_mat.cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  d     text;
  pesos integer[] := ARRAY[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
  soma  integer;
  dv    integer;
BEGIN
  IF p_cnpj IS NULL OR p_cnpj !~ '^[0-9./ -]*$' THEN
    RETURN 'N';
  END IF;
  d := regexp_replace(p_cnpj, '[^0-9]', '', 'g');
  IF length(d) <> 14 OR d ~ '^(.)\1*$' THEN
    RETURN 'N';
  END IF;
  FOR n IN 12..13 LOOP   -- the first check digit weighs 12 digits, the second 13
    soma := 0;
    FOR i IN 1..n LOOP
      soma := soma + substr(d, i, 1)::integer * pesos[i + 13 - n];
    END LOOP;
    dv := CASE WHEN soma % 11 < 2 THEN 0 ELSE 11 - soma % 11 END;
    IF dv <> substr(d, n + 1, 1)::integer THEN
      RETURN 'N';
    END IF;
  END LOOP;
  RETURN 'S';
END $$;
