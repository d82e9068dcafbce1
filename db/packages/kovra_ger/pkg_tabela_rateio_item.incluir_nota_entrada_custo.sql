-- Stand-in of KOVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_NOTA_ENTRADA_CUSTO: what is left to
-- distribute of the invoice (its total less its distribution rows) split by the table's
-- percentages into rows of origin 'T', the last row taking the cents left.
CREATE OR REPLACE FUNCTION kovra_ger."pkg_tabela_rateio_item.incluir_nota_entrada_custo"(p_id_tabela_rateio numeric,
    p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_resto numeric;
  v_ultimo numeric;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kovra_ger.tabela_rateio WHERE id_tabela_rateio = p_id_tabela_rateio) THEN
    RAISE EXCEPTION 'Tabela de rateio % não cadastrada!', p_id_tabela_rateio;
  END IF;
  SELECT n.valor_total - coalesce((SELECT sum(c.valor) FROM kovra_mat.nota_entrada_custo c
                                    WHERE c.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)
    INTO v_resto FROM kovra_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada FOR UPDATE;
  IF coalesce(v_resto, 0) <= 0 THEN RETURN; END IF;
  v_ultimo := coalesce((SELECT max(id_nota_entrada_custo) FROM kovra_mat.nota_entrada_custo), 0);
  INSERT INTO kovra_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
      codigo_objeto_custo, codigo_conta_contabil, valor, origem)
  SELECT nextval('kovra_mat.sq_nota_entrada_custo'), p_sequencial_nota_entrada, i.codigo_empenho::numeric,
         nullif(i.codigo_objeto_custo, 0), e.codigo_conta_contabil, round(v_resto * i.percentual / 100, 2), 'T'
    FROM kovra_ger.tabela_rateio_item i LEFT JOIN kovra_ger.empenho e ON e.codigo_empenho = i.codigo_empenho
   WHERE i.id_tabela_rateio = p_id_tabela_rateio AND i.codigo_empenho ~ '^[0-9]+$'
   ORDER BY i.id_tabela_rateio_item;
  UPDATE kovra_mat.nota_entrada_custo o SET valor = o.valor + (v_resto - (
           SELECT sum(n.valor) FROM kovra_mat.nota_entrada_custo n
            WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada AND n.id_nota_entrada_custo > v_ultimo))
   WHERE o.id_nota_entrada_custo = (SELECT max(n.id_nota_entrada_custo) FROM kovra_mat.nota_entrada_custo n
            WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada AND n.id_nota_entrada_custo > v_ultimo);
END $$;
