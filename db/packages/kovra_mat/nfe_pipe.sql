-- Database functions read by the outside emitter's NF-e text and its conference DANFE.

CREATE OR REPLACE FUNCTION kovra.codigo_uf_ibge(p_uf varchar) RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE upper(p_uf) WHEN 'RO' THEN '11' WHEN 'AC' THEN '12' WHEN 'AM' THEN '13' WHEN 'RR' THEN '14'
    WHEN 'PA' THEN '15' WHEN 'AP' THEN '16' WHEN 'TO' THEN '17' WHEN 'MA' THEN '21' WHEN 'PI' THEN '22'
    WHEN 'CE' THEN '23' WHEN 'RN' THEN '24' WHEN 'PB' THEN '25' WHEN 'PE' THEN '26' WHEN 'AL' THEN '27'
    WHEN 'SE' THEN '28' WHEN 'BA' THEN '29' WHEN 'MG' THEN '31' WHEN 'ES' THEN '32' WHEN 'RJ' THEN '33'
    WHEN 'SP' THEN '35' WHEN 'PR' THEN '41' WHEN 'SC' THEN '42' WHEN 'RS' THEN '43' WHEN 'MS' THEN '50'
    WHEN 'MT' THEN '51' WHEN 'GO' THEN '52' WHEN 'DF' THEN '53' END::varchar
$$;

-- The registration's digits; "ISENTO" as it stands; nothing for a blank one.
CREATE OR REPLACE FUNCTION kovra.completar_ie(p_ie varchar, p_uf varchar, p_tipo varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN upper(trim(p_ie)) LIKE 'ISENT%' THEN 'ISENTO'
              ELSE nullif(regexp_replace(coalesce(p_ie, ''), '[^0-9]', '', 'g'), '') END::varchar
$$;

-- The 44-digit access key of an outbound ("S") or incoming ("E", "EG") note: state, year and
-- month, issuer, model 55, series, number, emission 1, the sequence as code, check digit.
CREATE OR REPLACE FUNCTION kovra_mat.chave_acesso_nfe(p_seq numeric, p_tipo varchar) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_uf varchar; v_cnpj varchar; v_data timestamp; v_serie varchar; v_numero numeric; k varchar; s int := 0; p int := 2; dv int;
BEGIN
  IF p_tipo = 'S' THEN
    SELECT e.uf, e.cgc, n.data_emissao, n.serie, n.nota_saida INTO v_uf, v_cnpj, v_data, v_serie, v_numero
      FROM kovra_mat.nota_saida n JOIN kovra_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
     WHERE n.sequencial_nota_saida = p_seq;
  ELSE
    SELECT e.uf, e.cgc, n.data_emissao, n.serie, n.nota_entrada INTO v_uf, v_cnpj, v_data, v_serie, v_numero
      FROM kovra_mat.nota_entrada n JOIN kovra_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
     WHERE n.sequencial_nota_entrada = p_seq;
  END IF;
  IF NOT FOUND THEN RETURN NULL; END IF;
  k := coalesce(kovra.codigo_uf_ibge(v_uf), '00') || to_char(v_data, 'YYMM')
       || lpad(regexp_replace(coalesce(v_cnpj, ''), '[^0-9]', '', 'g'), 14, '0') || '55'
       || lpad(coalesce(nullif(regexp_replace(coalesce(v_serie, ''), '[^0-9]', '', 'g'), ''), '1'), 3, '0')
       || lpad(v_numero::bigint::text, 9, '0') || '1' || lpad((p_seq::bigint % 100000000)::text, 8, '0');
  FOR i IN REVERSE 43..1 LOOP
    s := s + substr(k, i, 1)::int * p;
    p := CASE WHEN p = 9 THEN 2 ELSE p + 1 END;
  END LOOP;
  dv := 11 - s % 11;
  RETURN k || CASE WHEN dv >= 10 THEN 0 ELSE dv END;
END $$;

-- The natures of an outbound note's items: of the invoicing run, stand-alone or returned to the supplier.
CREATE OR REPLACE FUNCTION kovra_ven.concatena_cfop_saida(p_seq numeric) RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT n.descricao, ' / ')::varchar FROM kovra_mat.natureza_operacao n
   WHERE n.codigo_natureza_operacao IN (
     SELECT nullif(i.codigo_natureza_operacao, '')::numeric FROM kovra_ven.item_saida_produto i WHERE i.sequencial_nota_saida = p_seq
     UNION SELECT s.codigo_natureza_operacao FROM kovra_mat.item_nota_servico s WHERE s.sequencial_nota_saida = p_seq
     UNION SELECT d.codigo_natureza_operacao FROM kovra_mat.item_nota_devolucao d
             JOIN kovra_mat.nota_devolucao nd ON nd.id_nota_devolucao = d.id_nota_devolucao WHERE nd.sequencial_nota_saida = p_seq)
$$;
-- The natures of an incoming note's items, or of the customer's return it records.
CREATE OR REPLACE FUNCTION kovra_mat.concatena_cfop_entrada(p_seq numeric) RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT n.descricao, ' / ')::varchar FROM kovra_mat.natureza_operacao n
   WHERE n.codigo_natureza_operacao IN (
     SELECT i.codigo_natureza_operacao FROM kovra_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_seq
     UNION SELECT di.codigo_natureza_operacao FROM kovra_ven.devolucao_cliente_item di
             JOIN kovra_ven.devolucao_cliente dc ON dc.id_devolucao_cliente = di.id_devolucao_cliente
            WHERE dc.sequencial_nota_entrada = p_seq)
$$;

-- Note totals from the note's tax lines: 1 ICMS, 5 ICMS by substitution.
CREATE OR REPLACE FUNCTION kovra_fis.base_icms(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(base_calculo), 0) FROM kovra_fis.tributacao_saida WHERE sequencial_nota_saida = p_seq AND codigo_tipo_imposto = 1
$$;
CREATE OR REPLACE FUNCTION kovra_fis.valor_icms(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(imposto_debitado), 0) FROM kovra_fis.tributacao_saida WHERE sequencial_nota_saida = p_seq AND codigo_tipo_imposto = 1
$$;
CREATE OR REPLACE FUNCTION kovra_fis.base_icms_substituicao(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(base_calculo), 0) FROM kovra_fis.tributacao_saida WHERE sequencial_nota_saida = p_seq AND codigo_tipo_imposto = 5
$$;
CREATE OR REPLACE FUNCTION kovra_fis.valor_icms_substituicao(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(imposto_debitado), 0) FROM kovra_fis.tributacao_saida WHERE sequencial_nota_saida = p_seq AND codigo_tipo_imposto = 5
$$;
-- Incoming notes: from their items.
CREATE OR REPLACE FUNCTION kovra_mat.f_base_icms(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(base_calculo_icms), 0) FROM kovra_mat.item_entrada WHERE sequencial_nota_entrada = p_seq
$$;
CREATE OR REPLACE FUNCTION kovra_mat.f_valor_icms(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(valor_icms_nfe), 0) FROM kovra_mat.item_entrada WHERE sequencial_nota_entrada = p_seq
$$;
CREATE OR REPLACE FUNCTION kovra_fis.base_icms_substituicao_entr(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(base_calculo_icms_st_retido), 0) FROM kovra_mat.item_entrada WHERE sequencial_nota_entrada = p_seq
$$;
CREATE OR REPLACE FUNCTION kovra_fis.valor_icms_substituicao_entr(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(valor_icms_st_retido), 0) FROM kovra_mat.item_entrada WHERE sequencial_nota_entrada = p_seq
$$;

-- The substitute taxpayer's registration of the incoming note's party (none in this database).
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada.busca_inscricao"(p_id numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$ SELECT NULL::varchar $$;

-- The nature of operation under which an incoming note's cattle are taxed: its highest item nature.
CREATE OR REPLACE FUNCTION kovra_mat.natureza_devolucao(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT max(codigo_natureza_operacao) FROM kovra_mat.item_entrada WHERE sequencial_nota_entrada = p_seq $$;
