-- The description of a coupon's situation letter.
CREATE OR REPLACE FUNCTION kovra_pdv.descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$ SELECT descricao FROM kovra_pdv.descricao_situacao WHERE situacao = p_situacao $$;
-- The check digit of the first 43 digits of an access key (modulus 11, weights 2 to 9).
CREATE OR REPLACE FUNCTION kovra_pdv.digito_chave_acesso(p_base varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  soma integer := 0;
  peso integer := 2;
  resto integer;
BEGIN
  FOR i IN REVERSE length(p_base)..1 LOOP
    soma := soma + substr(p_base, i, 1)::integer * peso;
    peso := CASE WHEN peso = 9 THEN 2 ELSE peso + 1 END;
  END LOOP;
  resto := soma % 11;
  RETURN CASE WHEN resto < 2 THEN '0' ELSE (11 - resto)::text END;
END $$;
