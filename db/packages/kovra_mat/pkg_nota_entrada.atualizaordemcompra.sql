-- The delivered quantities of the purchase orders a note delivers (its items of their materials).
-- It runs with its owner's rights, as the package does: the clerk cannot change the orders himself.
CREATE OR REPLACE FUNCTION kovra_mat."pkg_nota_entrada.atualizaordemcompra"(p_sequencial_nota_entrada numeric)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  UPDATE kovra_mat.item_compra ic
     SET quantidade_recebida = coalesce(ic.quantidade_recebida, 0) +
           (SELECT coalesce(sum(ie.quantidade), 0) FROM kovra_mat.item_entrada ie
             WHERE ie.sequencial_nota_entrada = p_sequencial_nota_entrada AND ie.codigo_material = ic.codigo_material)
   WHERE (ic.ano_ordem_compra, ic.numero_ordem_compra) IN
         (SELECT e.ano_ordem_compra, e.numero_ordem_compra FROM kovra_mat.ordem_compra_entregue e
           WHERE e.sequencial_nota_entrada = p_sequencial_nota_entrada);
END $$;
