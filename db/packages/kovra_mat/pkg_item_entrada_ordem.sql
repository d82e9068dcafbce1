-- Stand-in of KOVRA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA for one purchase order: an item of
-- the note per approved order item still to be received, for the quantity outstanding at
-- the order's unit price, into the material's first active stock. An order the note does not
-- deliver is refused.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_item_entrada.gera_item_entrada"(
  p_sequencial_nota_entrada numeric, p_ano_ordem_compra numeric, p_numero_ordem_compra numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kovra_mat.ordem_compra_entregue e
                  WHERE e.sequencial_nota_entrada = p_sequencial_nota_entrada
                    AND e.ano_ordem_compra = p_ano_ordem_compra AND e.numero_ordem_compra = p_numero_ordem_compra) THEN
    RAISE EXCEPTION 'A ordem de compra %/% não está vinculada à nota de entrada %',
      p_ano_ordem_compra, p_numero_ordem_compra, p_sequencial_nota_entrada;
  END IF;
  INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                      codigo_almoxarifado, quantidade, valor_unitario, valor_total)
  SELECT nextval('kovra_mat.sq_item_entrada'), p_sequencial_nota_entrada, i.codigo_material,
         (SELECT min(e.codigo_almoxarifado) FROM kovra_mat.estoque e WHERE e.codigo_material = i.codigo_material
             AND e.ativo = 1),
         i.quantidade - coalesce(i.quantidade_recebida, 0), i.valor_unitario,
         round((i.quantidade - coalesce(i.quantidade_recebida, 0)) * i.valor_unitario, 2)
    FROM kovra_mat.item_compra i
   WHERE i.ano_ordem_compra = p_ano_ordem_compra AND i.numero_ordem_compra = p_numero_ordem_compra
     AND i.aprovado = 1 AND coalesce(i.quantidade_recebida, 0) < i.quantidade
   ORDER BY i.id_item_compra;
END $$;

-- Stand-in of KOVRA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO: the order's own payment
-- terms, for an order bought without a quotation.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_ordem_compra.concatena_forma_pagamento"(
  p_numero_ordem_compra numeric, p_ano_ordem_compra numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT o.forma_pagamento::varchar FROM kovra_mat.ordem_compra o
   WHERE o.numero_ordem_compra = p_numero_ordem_compra AND o.ano_ordem_compra = p_ano_ordem_compra;
$$;
