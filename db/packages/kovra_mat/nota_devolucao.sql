-- What the return notes' header reads of an incoming note: its nature of operation (its items',
-- else its return items'), its IPI and its ICMS rate.
CREATE OR REPLACE FUNCTION kovra_mat.f_natureza_operacao(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(coalesce((SELECT max(codigo_natureza_operacao) FROM kovra_mat.item_entrada WHERE sequencial_nota_entrada = p_seq),
                  (SELECT max(i.codigo_natureza_operacao) FROM kovra_ven.devolucao_cliente d, kovra_ven.devolucao_cliente_item i
                    WHERE d.sequencial_nota_entrada = p_seq AND i.id_devolucao_cliente = d.id_devolucao_cliente))) $$;
CREATE OR REPLACE FUNCTION kovra_mat.f_valor_ipi(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT valor_ipi FROM kovra_mat.nota_entrada WHERE sequencial_nota_entrada = p_seq), 0) $$;
CREATE OR REPLACE FUNCTION kovra_mat.f_aliquota_icms(p_seq numeric) RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(icms), 0) FROM kovra_mat.item_entrada WHERE sequencial_nota_entrada = p_seq $$;
