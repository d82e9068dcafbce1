-- Stand-in of KOVRA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(item, origin, generate): the NF-e copy of
-- a stand-alone note's item (origin 'A'), with its taxes as the item screen worked them out.
-- An item sold by weight (unit KG) goes by its weight, as its value does, any other by its
-- quantity; the discount apart, the goods value before it.
CREATE OR REPLACE FUNCTION kovra_nfe."pkg_item_nota.gerar_item_nfe"(p_sequencial_item numeric, p_origem varchar, p_gera numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE i kovra_mat.item_nota_servico; v_nf numeric; v_numero numeric; v_cst varchar; v_uf varchar; v_anp varchar; v_cupom boolean;
BEGIN
  INSERT INTO kovra_nfe.item_nfe_gerado (sequencial_item, origem) VALUES (p_sequencial_item, p_origem)
  ON CONFLICT (sequencial_item, origem) DO UPDATE SET vezes = kovra_nfe.item_nfe_gerado.vezes + 1;
  IF p_origem IS DISTINCT FROM 'A' THEN RETURN; END IF;
  SELECT * INTO i FROM kovra_mat.item_nota_servico WHERE sequencial_item_nota_servico = p_sequencial_item;
  SELECT max(id_nota_fiscal) INTO v_nf FROM kovra_nfe.nota_fiscal WHERE sequencial_nota = i.sequencial_nota_saida AND origem = 'A';
  IF v_nf IS NULL THEN RETURN; END IF;
  SELECT coalesce(max(numero_item), 0) + 1 INTO v_numero FROM kovra_nfe.item_nota_fiscal WHERE id_nota_fiscal = v_nf;
  v_cst := substr(i.codigo_situacao_tributaria, 2, 2);
  SELECT n.uf, n.id_cupom IS NOT NULL INTO v_uf, v_cupom FROM kovra_mat.nota_saida n WHERE n.sequencial_nota_saida = i.sequencial_nota_saida;
  v_anp := nullif(trim(i.codigo_produto_anp), '');
  INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, cfop,
      unidade, quantidade, valor_unitario, valor_total, valor_desconto, valor_frete, cst_icms, modalidade_bc, reducao_bc, base_icms, aliquota_icms,
      valor_icms, percentual_diferimento, valor_icms_operacao, valor_icms_diferido,
      modalidade_bc_st, reducao_bc_st, base_icms_st, aliquota_icms_st, valor_icms_st,
      base_icms_st_retido, aliquota_st, valor_icms_st_retido, valor_icms_desonerado, motivo_desoneracao,
      base_fcp, aliquota_fcp, valor_fcp, base_icms_uf_dest, aliquota_fcp_uf_dest, aliquota_icms_uf_dest, aliquota_icms_inter,
      aliquota_icms_inter_part, valor_fcp_uf_dest, valor_icms_uf_dest, valor_icms_uf_remet,
      quantidade_bc_mono, ad_rem_icms, valor_icms_mono, quantidade_bc_mono_reten, ad_rem_icms_reten, valor_icms_mono_reten,
      reducao_ad_rem, motivo_reducao_ad_rem, valor_icms_mono_op, valor_icms_mono_dif, quantidade_bc_mono_ret, ad_rem_icms_ret,
      valor_icms_mono_ret, codigo_produto_anp, descricao_produto_anp, uf_consumo, percentual_biodiesel,
      cst_ipi, aliquota_ipi, valor_ipi, cst_pis, aliquota_pis, valor_pis, cst_cofins, aliquota_cofins, valor_cofins,
      aliquota_iss, valor_iss)
  SELECT i.sequencial_item_nota_servico, v_nf, v_numero, i.codigo_produto, i.descricao, i.codigo_ncm, i.codigo_natureza_operacao,
      -- an item sold by weight goes by its weight (its pieces are not what was sold), as its value does
      coalesce(i.codigo_unidade_medida, 'UN'),
      CASE WHEN upper(i.codigo_unidade_medida) = 'KG' THEN i.peso ELSE i.quantidade END,
      -- the item's value is net of its discount (a coupon's item's is not): vProd is the goods before it
      i.valor_unitario, i.valor_total + CASE WHEN v_cupom THEN 0 ELSE coalesce(i.desconto_valor, 0) END,
      nullif(i.desconto_valor, 0), i.valor_frete, i.codigo_situacao_tributaria,
      i.modalidade_icms, i.reducao_base_icms,
      -- the monophasic ICMS goes by quantity and ad rem rate, not by base and rate
      CASE WHEN mono.sim THEN 0 ELSE coalesce(i.base_calculo_icms, 0) END,
      CASE WHEN mono.sim THEN 0 ELSE coalesce(i.aliquota_icms_nfe, 0) END,
      CASE WHEN mono.sim THEN 0 ELSE coalesce(i.valor_icms_nfe, 0) END,
      CASE WHEN v_cst IN ('51', '53') THEN i.icms_diferido END,
      CASE WHEN v_cst = '51' AND coalesce(i.icms_diferido, 0) > 0
           THEN round(coalesce(i.base_calculo_icms, 0) * coalesce(i.aliquota_icms_nfe, 0) / 100, 2) END,
      CASE WHEN v_cst = '51' AND coalesce(i.icms_diferido, 0) > 0
           THEN round(coalesce(i.base_calculo_icms, 0) * coalesce(i.aliquota_icms_nfe, 0) / 100, 2) - coalesce(i.valor_icms_nfe, 0) END,
      i.modalidade_icms_st, i.reducao_base_icms_st, i.base_calculo_icms_st, i.aliquota_icms_st, i.valor_icms_st,
      i.base_calculo_icms_st_retido, i.aliquota_icms_st_retido, i.valor_icms_st_retido,
      nullif(i.valor_desoneracao, 0), i.motivo_desoneracao_icms,
      -- the poverty fund rides with the destination's share when there is one, else with the ICMS
      CASE WHEN NOT difal.sim AND coalesce(i.valor_combate_pobreza, 0) > 0 THEN i.base_calculo_icms END,
      CASE WHEN NOT difal.sim AND coalesce(i.valor_combate_pobreza, 0) > 0 THEN i.percentual_combate_pobreza END,
      CASE WHEN NOT difal.sim AND coalesce(i.valor_combate_pobreza, 0) > 0 THEN i.valor_combate_pobreza END,
      CASE WHEN difal.sim THEN i.base_calculo_icms_uf_destino END,
      CASE WHEN difal.sim THEN i.percentual_combate_pobreza END,
      CASE WHEN difal.sim THEN i.aliq_icms_interna_uf_destino END,
      CASE WHEN difal.sim THEN i.aliquota_icms_inter END,
      CASE WHEN difal.sim THEN coalesce(nullif(i.percentual_icms_inter_part, 0), 100) END,
      CASE WHEN difal.sim THEN i.valor_combate_pobreza END,
      CASE WHEN difal.sim THEN i.valor_icms_inter_uf_destino END,
      CASE WHEN difal.sim THEN i.valor_icms_inter_uf_rem END,
      CASE WHEN v_cst IN ('02', '15', '53') THEN i.base_calculo_icms END,
      CASE WHEN v_cst IN ('02', '15', '53') THEN i.icms END,
      CASE WHEN v_cst IN ('02', '15', '53') THEN i.valor_icms_nfe END,
      CASE WHEN v_cst = '15' THEN i.qbcmonoreten END,
      CASE WHEN v_cst = '15' THEN i.adremicmsreten END,
      CASE WHEN v_cst = '15' THEN i.vicmsmonoreten END,
      CASE WHEN v_cst = '15' THEN i.reducao_base_icms END,
      CASE WHEN v_cst = '15' THEN i.motredadrem END,
      CASE WHEN v_cst = '53' THEN i.vicmsmonoop END,
      CASE WHEN v_cst = '53' THEN i.vicmsmonodif END,
      CASE WHEN v_cst = '61' THEN i.qbcmonoret END,
      CASE WHEN v_cst = '61' THEN i.adremicmsret END,
      CASE WHEN v_cst = '61' THEN i.vicmsmonoret END,
      v_anp,
      CASE WHEN v_anp IS NOT NULL THEN substr(coalesce(nullif(trim(i.descricao_produto_anp), ''), nullif(trim(m.descricao_produto_anp), ''),
                                                   (SELECT max(c.descricao) FROM kovra_fis.combustiveis_trib_monofasic c
                                                     WHERE c.codigo_produto_anp = v_anp), i.descricao), 1, 95) END,
      CASE WHEN v_anp IS NOT NULL THEN coalesce(nullif(trim(i.uf_consumo), ''), v_uf) END,
      CASE WHEN v_anp IS NOT NULL THEN nullif(i.percentual_indice_mistura, 0) END,
      i.situacao_tributaria_ipi,
      coalesce(i.aliquota_ipi_nfe, 0), coalesce(i.valor_ipi_nfe, 0), i.situacao_tributaria_pis,
      i.aliquota_percentual_pis, round(coalesce(i.base_calculo_pis, i.valor_total) * coalesce(i.aliquota_percentual_pis, 0) / 100, 2),
      i.situacao_tributaria_cofins, i.aliquota_percentual_cofins,
      round(coalesce(i.base_calculo_cofins, i.valor_total) * coalesce(i.aliquota_percentual_cofins, 0) / 100, 2),
      i.iss, round(i.valor_total * coalesce(i.iss, 0) / 100, 2)
    FROM (SELECT v_cst IN ('02', '15', '53', '61') sim) mono
         CROSS JOIN (SELECT coalesce(i.aliq_icms_interna_uf_destino, 0) > 0 AND coalesce(i.base_calculo_icms_uf_destino, 0) > 0 sim) difal
         LEFT JOIN kovra_mat.material m ON m.codigo_material = i.codigo_material;
  -- the margin its ST base was raised by (modBCST 4): the sale's rule's, adjusted for a sale to
  -- another state, as the item was taxed with; written by name, the demo's first notes being
  -- closed before the NF-e item has the column
  IF i.modalidade_icms_st = '4' THEN
    EXECUTE 'UPDATE kovra_nfe.item_nota_fiscal SET percentual_mva_st = $1 WHERE id_item_nota_fiscal = $2'
      USING (SELECT r.mva FROM kovra_mat.nota_saida n, kovra_fis.regra_icms_saida(i.sequencial_produto, n.codigo_cliente,
                                    n.sequencial_categoria_pedido, n.codigo_empresa) r
              WHERE n.sequencial_nota_saida = i.sequencial_nota_saida), i.sequencial_item_nota_servico;
  END IF;
  -- the goods it exports: each link with its registration, the key of the note that brought or
  -- remitted them and the quantity, the drawback act on each; a drawback alone without links
  INSERT INTO kovra_nfe.item_nota_fiscal_exportacao (id_item_nota_fiscal, indireta, numero_drawnback, registro_exportacao,
      chave_nfe, quantidade)
  SELECT i.sequencial_item_nota_servico, 1, nullif(trim(i.numero_drawnback), ''),
         substr(regexp_replace(x.numero_re, '[^0-9]', '', 'g'), 1, 12),
         coalesce(ne.chave_acesso_nfe, nfe.chave_acesso, nfs.chave_acesso), x.quantidade_exportada
    FROM kovra_mat.item_nota_exportacao x
         LEFT JOIN kovra_mat.nota_entrada ne ON ne.sequencial_nota_entrada = x.sequencial_nota_entrada
         LEFT JOIN kovra_nfe.nota_fiscal nfe ON nfe.id_nota_fiscal = ne.id_nota_fiscal
         LEFT JOIN kovra_mat.nota_saida ns ON ns.sequencial_nota_saida = x.sequencial_nota_saida
         LEFT JOIN kovra_nfe.nota_fiscal nfs ON nfs.id_nota_fiscal = ns.id_nota_fiscal
   WHERE x.sequencial_item_nota_servico = i.sequencial_item_nota_servico
     AND (x.sequencial_nota_entrada IS NOT NULL OR x.sequencial_nota_saida IS NOT NULL)
   ORDER BY x.id_item_nota_exportacao;
  IF NOT FOUND AND nullif(trim(i.numero_drawnback), '') IS NOT NULL THEN
    INSERT INTO kovra_nfe.item_nota_fiscal_exportacao (id_item_nota_fiscal, indireta, numero_drawnback)
    VALUES (i.sequencial_item_nota_servico, 0, trim(i.numero_drawnback));
  END IF;
END $$;

-- Closing a stand-alone note for issue ('G') writes its NF-e in the same transaction, so a
-- writer that fails leaves the note open.
