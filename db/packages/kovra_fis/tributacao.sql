-- Stand-in of KOVRA_FIS.TRIBUTACAO: the taxes of one outbound note item, from the CST and
-- rate of its product's ICMS group (ICMS on the item value; none for exempt CSTs).
CREATE OR REPLACE FUNCTION kovra_fis.tributacao(p_id_item_saida_produto numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE it record;
BEGIN
  SELECT i.valor_total, i.codigo_situacao_tributaria cst, g.aliquota_icms
    INTO it
    FROM kovra_ven.item_saida_produto i
    JOIN kovra_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    JOIN kovra_ven.item_grupo_icms g ON g.id_grupo_icms = p.id_grupo_icms
   WHERE i.id_item_saida_produto = p_id_item_saida_produto
   ORDER BY g.id_item_grupo_icms LIMIT 1;
  IF NOT FOUND THEN RETURN; END IF;
  INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado)
  VALUES (nextval('kovra_fis.sq_tributacao_saida'), p_id_item_saida_produto, 'ICMS',
          CASE WHEN it.cst IN ('040', '041', '051', '060') THEN 0 ELSE it.valor_total END,
          it.aliquota_icms,
          CASE WHEN it.cst IN ('040', '041', '051', '060') THEN 0
               ELSE round(it.valor_total * coalesce(it.aliquota_icms, 0) / 100, 2) END);
END $$;
