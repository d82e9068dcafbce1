-- Position of a text in another, 0 when absent.
CREATE OR REPLACE FUNCTION kovra.pos(p_texto varchar, p_procura varchar) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT strpos(coalesce(p_texto, ''), p_procura)::numeric $$;

-- A note's nature of operation: the CFOPs of its product items, else of its stand-alone items.
CREATE OR REPLACE FUNCTION kovra_ven.codigo_natureza(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(
    (SELECT string_agg(DISTINCT i.cfop::text, '/') FROM kovra_ven.item_saida_produto i
      WHERE i.sequencial_nota_saida = p_sequencial_nota_saida),
    (SELECT string_agg(DISTINCT s.codigo_natureza_operacao::text, '/') FROM kovra_mat.item_nota_servico s
      WHERE s.sequencial_nota_saida = p_sequencial_nota_saida)) $$;
CREATE OR REPLACE FUNCTION kovra_ven.descricao_natureza(p_sequencial_nota_saida numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(
    (SELECT n.descricao FROM kovra_ven.item_saida_produto i JOIN kovra_mat.natureza_operacao n ON n.cfop::text = i.cfop::text
      WHERE i.sequencial_nota_saida = p_sequencial_nota_saida ORDER BY i.id_item_saida_produto LIMIT 1),
    (SELECT n.descricao FROM kovra_mat.item_nota_servico s
       JOIN kovra_mat.natureza_operacao n ON n.codigo_natureza_operacao = s.codigo_natureza_operacao
      WHERE s.sequencial_nota_saida = p_sequencial_nota_saida ORDER BY s.sequencial_item_nota_servico LIMIT 1)) $$;

-- Note totals from the note's tax rows: 2 IPI; the ICMS rate of its first ICMS row.
CREATE OR REPLACE FUNCTION kovra_fis.valor_ipi(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(imposto_debitado), 0) FROM kovra_fis.tributacao_saida WHERE sequencial_nota_saida = p_seq AND codigo_tipo_imposto = 2
$$;
CREATE OR REPLACE FUNCTION kovra_fis.aliquota_icms(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT aliquota FROM kovra_fis.tributacao_saida WHERE sequencial_nota_saida = p_seq AND codigo_tipo_imposto = 1
                    ORDER BY id_tributacao_saida LIMIT 1), 0)
$$;
