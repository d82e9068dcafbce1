-- KOVRA.EXTENSO: an amount in Portuguese words, "reais" and "centavos".
CREATE OR REPLACE FUNCTION kovra.extenso_ate_mil(p numeric) RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  u text[] := ARRAY['um','dois','três','quatro','cinco','seis','sete','oito','nove','dez','onze','doze','treze',
                    'quatorze','quinze','dezesseis','dezessete','dezoito','dezenove'];
  d text[] := ARRAY['','vinte','trinta','quarenta','cinquenta','sessenta','setenta','oitenta','noventa'];
  c text[] := ARRAY['cento','duzentos','trezentos','quatrocentos','quinhentos','seiscentos','setecentos',
                    'oitocentos','novecentos'];
  n int := p::int; partes text[] := '{}';
BEGIN
  IF n = 100 THEN RETURN 'cem'; END IF;
  IF n >= 100 THEN partes := partes || c[n / 100]; n := n % 100; END IF;
  IF n >= 20 THEN partes := partes || d[n / 10]; n := n % 10; END IF;
  IF n > 0 THEN partes := partes || u[n]; END IF;
  RETURN array_to_string(partes, ' e ');
END $$;

CREATE OR REPLACE FUNCTION kovra.extenso(p_valor numeric) RETURNS varchar LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  inteiro bigint := trunc(coalesce(p_valor, 0)); centavos int := round((coalesce(p_valor, 0) - trunc(coalesce(p_valor, 0))) * 100);
  escalas text[] := ARRAY['', 'mil', 'milhão', 'bilhão']; plurais text[] := ARRAY['', 'mil', 'milhões', 'bilhões'];
  grupos text[] := '{}'; g int; i int := 1; texto text := '';
BEGIN
  WHILE inteiro > 0 LOOP
    g := inteiro % 1000;
    IF g > 0 THEN
      grupos := (CASE WHEN i = 1 THEN kovra.extenso_ate_mil(g)
                      WHEN i = 2 AND g = 1 THEN 'mil'
                      ELSE kovra.extenso_ate_mil(g) || ' ' || CASE WHEN g = 1 THEN escalas[i] ELSE plurais[i] END END)
                || grupos;
    END IF;
    inteiro := inteiro / 1000; i := i + 1;
  END LOOP;
  texto := array_to_string(grupos, ' e ');
  IF texto <> '' THEN texto := texto || CASE WHEN trunc(p_valor) = 1 THEN ' real' ELSE ' reais' END; END IF;
  IF centavos > 0 THEN
    texto := texto || CASE WHEN texto <> '' THEN ' e ' ELSE '' END || kovra.extenso_ate_mil(centavos)
             || CASE WHEN centavos = 1 THEN ' centavo' ELSE ' centavos' END;
  END IF;
  RETURN CASE WHEN texto = '' THEN 'zero reais' ELSE texto END;
END $$;
