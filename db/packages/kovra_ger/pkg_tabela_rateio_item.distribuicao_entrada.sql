-- Stand-in of KOVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA: what is left to
-- distribute of the invoice's items of that material and warehouse (their total with expenses
-- and freight, less their share of the invoice's discount and the rows already there) split
-- by the table's percentages, each row rounded to cents halves away from zero, the last row
-- taking the cents that make the rows add up to the table's share. A table below 100 % leaves
-- the rest to distribute.
CREATE OR REPLACE FUNCTION kovra_ger."pkg_tabela_rateio_item.incluir_distribuicao_entrada"(p_id_tabela_rateio numeric,
    p_codigo_almoxarifado numeric, p_codigo_material numeric, p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_resto numeric;
  v_parte numeric;
  v_ultimo numeric;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kovra_ger.tabela_rateio WHERE id_tabela_rateio = p_id_tabela_rateio) THEN
    RAISE EXCEPTION 'Tabela de rateio % não cadastrada!', p_id_tabela_rateio;
  END IF;
  SELECT round(coalesce(sum(i.valor_total + coalesce(i.despesas_acessorias, 0) + coalesce(i.valor_frete, 0)
                            - coalesce(i.desconto_nota, 0)), 0), 2)
    INTO v_resto FROM kovra_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada AND i.codigo_material = p_codigo_material
     AND i.codigo_almoxarifado = p_codigo_almoxarifado;
  v_resto := v_resto - coalesce((SELECT sum(valor) FROM kovra_mat.objeto_custo_item_entrada
                                  WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
                                    AND codigo_material = p_codigo_material AND codigo_almoxarifado = p_codigo_almoxarifado), 0);
  IF v_resto <= 0 THEN RETURN; END IF;
  -- a table above 100 % never takes more than is left
  v_parte := least(v_resto, round(v_resto * coalesce((SELECT sum(i.percentual) FROM kovra_ger.tabela_rateio_item i
                                                       WHERE i.id_tabela_rateio = p_id_tabela_rateio
                                                         AND i.codigo_empenho ~ '^[0-9]+$'), 0) / 100, 2));
  v_ultimo := (SELECT max(id_objeto_custo_item_entrada) FROM kovra_mat.objeto_custo_item_entrada);
  INSERT INTO kovra_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
      codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor)
  SELECT nextval('kovra_mat.sq_objeto_custo_item_entrada'), p_sequencial_nota_entrada, p_codigo_material,
         p_codigo_almoxarifado, i.codigo_empenho::numeric, nullif(i.codigo_objeto_custo, 0),
         round(v_resto * i.percentual / 100, 2)
    FROM kovra_ger.tabela_rateio_item i
   WHERE i.id_tabela_rateio = p_id_tabela_rateio AND i.codigo_empenho ~ '^[0-9]+$'
   ORDER BY i.id_tabela_rateio_item;
  UPDATE kovra_mat.objeto_custo_item_entrada o SET valor = o.valor + (v_parte - (
           SELECT sum(n.valor) FROM kovra_mat.objeto_custo_item_entrada n
            WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada AND n.codigo_material = p_codigo_material
              AND n.codigo_almoxarifado = p_codigo_almoxarifado AND n.id_objeto_custo_item_entrada > coalesce(v_ultimo, 0)))
   WHERE o.id_objeto_custo_item_entrada = (
           SELECT max(n.id_objeto_custo_item_entrada) FROM kovra_mat.objeto_custo_item_entrada n
            WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada AND n.codigo_material = p_codigo_material
              AND n.codigo_almoxarifado = p_codigo_almoxarifado AND n.id_objeto_custo_item_entrada > coalesce(v_ultimo, 0));
END $$;
