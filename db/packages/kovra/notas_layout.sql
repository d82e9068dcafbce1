-- Amounts in words for the notes printed on paper: Spanish and English, upper case, the
-- cents as "nn/100". Index 1 is the company's own currency, whose name the paper form
-- carries; any other index adds its description from KOVRA_FIN.INDICE.
CREATE OR REPLACE FUNCTION kovra.extenso_espanhol_ate_mil(p numeric) RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  u text[] := ARRAY['uno','dos','tres','cuatro','cinco','seis','siete','ocho','nueve','diez','once','doce','trece',
                    'catorce','quince','dieciséis','diecisiete','dieciocho','diecinueve','veinte','veintiuno',
                    'veintidós','veintitrés','veinticuatro','veinticinco','veintiséis','veintisiete','veintiocho',
                    'veintinueve'];
  d text[] := ARRAY['','','treinta','cuarenta','cincuenta','sesenta','setenta','ochenta','noventa'];
  c text[] := ARRAY['ciento','doscientos','trescientos','cuatrocientos','quinientos','seiscientos','setecientos',
                    'ochocientos','novecientos'];
  n int := p::int; partes text[] := '{}';
BEGIN
  IF n = 100 THEN RETURN 'cien'; END IF;
  IF n >= 100 THEN partes := partes || c[n / 100]; n := n % 100; END IF;
  IF n >= 30 THEN
    partes := partes || (d[n / 10] || CASE WHEN n % 10 > 0 THEN ' y ' || u[n % 10] ELSE '' END);
  ELSIF n > 0 THEN
    partes := partes || u[n];
  END IF;
  RETURN array_to_string(partes, ' ');
END $$;

CREATE OR REPLACE FUNCTION kovra.extenso_ingles_ate_mil(p numeric) RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  u text[] := ARRAY['one','two','three','four','five','six','seven','eight','nine','ten','eleven','twelve','thirteen',
                    'fourteen','fifteen','sixteen','seventeen','eighteen','nineteen'];
  d text[] := ARRAY['','twenty','thirty','forty','fifty','sixty','seventy','eighty','ninety'];
  n int := p::int; partes text[] := '{}';
BEGIN
  IF n >= 100 THEN partes := partes || (u[n / 100] || ' hundred'); n := n % 100; END IF;
  IF n >= 20 THEN
    partes := partes || (d[n / 10] || CASE WHEN n % 10 > 0 THEN '-' || u[n % 10] ELSE '' END);
  ELSIF n > 0 THEN
    partes := partes || u[n];
  END IF;
  RETURN array_to_string(partes, ' ');
END $$;

CREATE OR REPLACE FUNCTION kovra.extenso_moeda_indice(p_indice numeric) RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce(p_indice, 1) = 1 THEN ''
              ELSE coalesce((SELECT ' ' || trim(descricao) FROM kovra_fin.indice WHERE codigo_indice = p_indice), '') END
$$;

CREATE OR REPLACE FUNCTION kovra.extenso_espanhol(p_valor numeric, p_indice numeric DEFAULT 1)
RETURNS varchar LANGUAGE plpgsql STABLE AS $$
DECLARE
  v numeric := round(abs(coalesce(p_valor, 0)), 2);
  inteiro bigint := trunc(v); centavos int := round((v - trunc(v)) * 100);
  grupos text[] := '{}'; g int; i int := 1; palavra text; texto text;
BEGIN
  WHILE inteiro > 0 LOOP
    g := inteiro % 1000;
    IF g > 0 THEN
      palavra := kovra.extenso_espanhol_ate_mil(g);
      -- "uno" shortens before a scale word: veintiún mil, un millón
      IF i > 1 THEN
        palavra := regexp_replace(regexp_replace(regexp_replace(palavra, '^uno$', 'un'), ' uno$', ' un'), 'veintiuno$', 'veintiún');
      END IF;
      palavra := CASE i WHEN 1 THEN palavra
                        WHEN 2 THEN CASE WHEN g = 1 THEN 'mil' ELSE palavra || ' mil' END
                        WHEN 3 THEN palavra || CASE WHEN g = 1 THEN ' millón' ELSE ' millones' END
                        WHEN 4 THEN palavra || ' mil millones'
                        ELSE palavra || CASE WHEN g = 1 THEN ' billón' ELSE ' billones' END END;
      grupos := palavra || grupos;
    END IF;
    inteiro := inteiro / 1000; i := i + 1;
  END LOOP;
  texto := CASE WHEN array_length(grupos, 1) IS NULL THEN 'cero' ELSE array_to_string(grupos, ' ') END;
  IF centavos > 0 THEN texto := texto || ' con ' || lpad(centavos::text, 2, '0') || '/100'; END IF;
  RETURN upper(texto || kovra.extenso_moeda_indice(p_indice));
END $$;

CREATE OR REPLACE FUNCTION kovra.extenso_ingles(p_valor numeric, p_indice numeric DEFAULT 1)
RETURNS varchar LANGUAGE plpgsql STABLE AS $$
DECLARE
  v numeric := round(abs(coalesce(p_valor, 0)), 2);
  inteiro bigint := trunc(v); centavos int := round((v - trunc(v)) * 100);
  escalas text[] := ARRAY['', ' thousand', ' million', ' billion', ' trillion'];
  grupos text[] := '{}'; g int; i int := 1; texto text;
BEGIN
  WHILE inteiro > 0 LOOP
    g := inteiro % 1000;
    IF g > 0 THEN grupos := (kovra.extenso_ingles_ate_mil(g) || escalas[i]) || grupos; END IF;
    inteiro := inteiro / 1000; i := i + 1;
  END LOOP;
  texto := CASE WHEN array_length(grupos, 1) IS NULL THEN 'zero' ELSE array_to_string(grupos, ' ') END;
  IF centavos > 0 THEN texto := texto || ' and ' || lpad(centavos::text, 2, '0') || '/100'; END IF;
  RETURN upper(texto || kovra.extenso_moeda_indice(p_indice));
END $$;
