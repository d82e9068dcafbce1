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

-- PROXIMO_NUMERO_NOTA_SAIDA: the highest stored number of the company's outbound notes of the
-- species (of the series, when one is given) plus the increment, the company's own incoming
-- notes (origins D and F) counted as p_entradas says: 'S' those of the species and series,
-- 'T' all of them, 'N' none; a number ending in six zeros is skipped. Nothing is taken: the
-- screens propose it, NUMERO_NOTA_SAIDA takes it.
CREATE OR REPLACE FUNCTION kovra_mat.proximo_numero_nota_saida(p_empresa numeric, p_especie varchar, p_serie varchar,
    p_acrescimo numeric DEFAULT 1, p_entradas varchar DEFAULT 'S') RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE v numeric;
BEGIN
  SELECT coalesce(max(n), 0) + coalesce(p_acrescimo, 1) INTO v FROM (
    SELECT max(nota_saida) n FROM kovra_mat.nota_saida
     WHERE codigo_empresa = p_empresa AND upper(especie) = upper(p_especie) AND (p_serie IS NULL OR serie = p_serie)
    UNION ALL
    SELECT max(nota_entrada) FROM kovra_mat.nota_entrada
     WHERE codigo_empresa = p_empresa AND origem IN ('D', 'F')
       AND (p_entradas = 'T' OR (p_entradas = 'S' AND upper(especie) = upper(p_especie)
                                 AND (p_serie IS NULL OR serie = p_serie)))) t;
  IF length(v::text) > 6 AND v::text LIKE '%000000' THEN
    v := v + 1;
  END IF;
  RETURN v;
END $$;

-- NUMERO_NOTA_SAIDA: the number of a new outbound note, for every path that numbers one
-- (the stand-alone note's save, the invoicing run's note generation). It takes the company's
-- lock of the species and series (TRAVA_NUMERACAO_NOTA), held until the caller's transaction
-- ends, so two sessions never read the same highest number; then, with the type 'FORMULARIO'
-- (a note numbered as it prints on the company's forms) the company's next form number
-- (KOVRA_MAT.NOTA_SAIDA_SEQUENCIA, its row locked as well; none without a row), with another
-- document type the type's counter (GERAR_NUMERO_NFE, with the counter's series and species
-- when given), else PROXIMO_NUMERO_NOTA_SAIDA with the increment and the incoming notes as given.
CREATE OR REPLACE FUNCTION kovra_mat.numero_nota_saida(p_empresa numeric, p_especie varchar, p_serie varchar,
    p_tipo varchar DEFAULT NULL, p_serie_contador varchar DEFAULT NULL, p_especie_contador varchar DEFAULT NULL,
    p_acrescimo numeric DEFAULT 1, p_entradas varchar DEFAULT 'S') RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  formulario numeric;
BEGIN
  PERFORM kovra_mat.trava_numeracao_nota(p_empresa, p_especie, p_serie);
  IF upper(p_tipo) = 'FORMULARIO' THEN
    SELECT s.sequencia_nota + 1 INTO formulario FROM kovra_mat.nota_saida_sequencia s
     WHERE s.codigo_empresa = p_empresa FOR UPDATE;
    RETURN formulario;
  ELSIF p_tipo IS NOT NULL THEN
    RETURN kovra_mat.gerar_numero_nfe(p_empresa, p_tipo, p_serie_contador, p_especie_contador);
  END IF;
  RETURN kovra_mat.proximo_numero_nota_saida(p_empresa, p_especie, p_serie, p_acrescimo, p_entradas);
END $$;
