-- Stand-in of KOVRA_FIS.TRIBUTACAO: the taxes of one outbound note item, one row per tax in
-- TRIBUTACAO_SAIDA and the item's NF-e figures on the item itself.
--   IPI: the product's rate, else its fiscal classification's; taxed (CST 50) on the item
--     value when the rate is above 0, the classification's IPI situation otherwise.
--   ICMS: the rate of the product's ICMS group on the item value (plus the IPI when the
--     group adds it); none for the exempt, suspended and already-substituted CSTs.
--   ICMS-ST (CSTs 10, 30, 70): the base is the item value with the IPI raised by the
--     group's margin (MVA), or, without a margin, the quantity at the list price (pauta),
--     less the group's substitution reduction; the tax is the destination's internal rate
--     (the group's, else its own rate) on that base less the item's own ICMS.
--   PIS and COFINS: the classification's situation and rates (situation 06, no rate, when
--     it has none), on the item value.
CREATE OR REPLACE FUNCTION kovra_fis.tributacao(p_id_item_saida_produto numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  it record; v_cst varchar; v_ipi numeric := 0; v_pipi numeric; v_cst_ipi varchar;
  v_bc numeric := 0; v_icms numeric := 0; v_bcst numeric := 0; v_pst numeric; v_st numeric := 0;
  v_modst varchar; v_pis numeric := 0; v_cofins numeric := 0; v_cst_pc varchar;
BEGIN
  SELECT i.valor_total, i.codigo_situacao_tributaria cst, i.valor_unitario_pauta, i.quantidade, i.peso,
         g.aliquota_icms, g.margem_lucro, g.reducao_substituicao, g.icms_interno, g.agregar_ipi_icms,
         coalesce(nullif(p.aliquota_ipi, 0), cf.aliquota_ipi, 0) aliquota_ipi, cf.codigo_situacao_ipi,
         cf.codigo_situacao_pis_cofins, coalesce(cf.aliquota_pis, 0) aliquota_pis,
         coalesce(cf.aliquota_cofins, 0) aliquota_cofins, p.tipo_unidade_expedicao
    INTO it
    FROM kovra_ven.item_saida_produto i
    JOIN kovra_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    JOIN kovra_ven.item_grupo_icms g ON g.id_grupo_icms = p.id_grupo_icms
    LEFT JOIN kovra_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = p.id_classificacao_fiscal
   WHERE i.id_item_saida_produto = p_id_item_saida_produto
   ORDER BY g.id_item_grupo_icms LIMIT 1;
  IF NOT FOUND THEN RETURN; END IF;
  v_cst := substr(it.cst, 2, 2);

  IF it.aliquota_ipi > 0 THEN
    v_cst_ipi := '50';
    v_pipi := it.aliquota_ipi;
    v_ipi := round(it.valor_total * it.aliquota_ipi / 100, 2);
  ELSE
    v_cst_ipi := it.codigo_situacao_ipi;
  END IF;

  IF v_cst NOT IN ('40', '41', '51', '60') THEN
    v_bc := it.valor_total + CASE WHEN it.agregar_ipi_icms = 1 THEN v_ipi ELSE 0 END;
    v_icms := round(v_bc * coalesce(it.aliquota_icms, 0) / 100, 2);
  END IF;

  IF v_cst IN ('10', '30', '70') THEN
    IF coalesce(it.margem_lucro, 0) > 0 THEN
      v_modst := '4';
      v_bcst := (it.valor_total + v_ipi) * (1 + it.margem_lucro / 100);
    ELSIF coalesce(it.valor_unitario_pauta, 0) > 0 THEN
      v_modst := '5';
      v_bcst := coalesce(CASE WHEN it.tipo_unidade_expedicao = 'U' THEN it.quantidade ELSE it.peso END, it.quantidade, 0)
                * it.valor_unitario_pauta;
    END IF;
    IF v_modst IS NOT NULL THEN
      v_bcst := round(v_bcst * (1 - coalesce(it.reducao_substituicao, 0) / 100), 2);
      v_pst := coalesce(nullif(it.icms_interno, 0), it.aliquota_icms, 0);
      v_st := greatest(round(v_bcst * v_pst / 100, 2) - v_icms, 0);
    END IF;
  END IF;

  v_cst_pc := coalesce(it.codigo_situacao_pis_cofins, '06');
  IF v_cst_pc IN ('01', '02') THEN
    v_pis := round(it.valor_total * it.aliquota_pis / 100, 2);
    v_cofins := round(it.valor_total * it.aliquota_cofins / 100, 2);
  END IF;

  INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota,
      imposto_debitado, codigo_tipo_tributacao)
  SELECT nextval('kovra_fis.sq_tributacao_saida'), p_id_item_saida_produto, t.imposto, t.base, t.aliquota, t.valor, t.tipo
    FROM (VALUES ('ICMS', v_bc, it.aliquota_icms, v_icms, 1, true),
                 ('ICMSST', v_bcst, v_pst, v_st, 5, v_modst IS NOT NULL),
                 ('IPI', it.valor_total, v_pipi, v_ipi, 1, v_ipi > 0),
                 ('PIS', it.valor_total, it.aliquota_pis, v_pis, 1, v_pis > 0),
                 ('COFINS', it.valor_total, it.aliquota_cofins, v_cofins, 1, v_cofins > 0))
         AS t(imposto, base, aliquota, valor, tipo, tem)
   WHERE t.tem;

  UPDATE kovra_ven.item_saida_produto
     SET modalidade_bc_icms = '3', base_calculo_icms = v_bc, aliquota_icms_nfe = it.aliquota_icms, valor_icms_nfe = v_icms,
         modalidade_bc_st = v_modst, aliquota_reducao_st = CASE WHEN v_modst IS NOT NULL THEN it.reducao_substituicao END,
         base_calculo_st = CASE WHEN v_modst IS NOT NULL THEN v_bcst END, aliquota_icms_st = v_pst,
         valor_icms_st = CASE WHEN v_modst IS NOT NULL THEN v_st END,
         situacao_ipi = v_cst_ipi, base_calculo_ipi = CASE WHEN v_ipi > 0 THEN it.valor_total END,
         aliquota_ipi_nfe = v_pipi, valor_ipi_nfe = CASE WHEN v_ipi > 0 THEN v_ipi END,
         situacao_pis = v_cst_pc, base_calculo_pis = CASE WHEN v_pis > 0 THEN it.valor_total END,
         percentual_pis = CASE WHEN v_cst_pc IN ('01', '02') THEN it.aliquota_pis END, valor_pis_nfe = v_pis,
         situacao_cofins = v_cst_pc, base_calculo_cofins = CASE WHEN v_cofins > 0 THEN it.valor_total END,
         percentual_cofins = CASE WHEN v_cst_pc IN ('01', '02') THEN it.aliquota_cofins END, valor_cofins_nfe = v_cofins
   WHERE id_item_saida_produto = p_id_item_saida_produto;
END $$;
