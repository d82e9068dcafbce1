-- The notes that carry an order's items, which the invoiced order's rule looks up at every
-- change of an item.
CREATE INDEX IF NOT EXISTS item_saida_produto_item_pedido ON kovra_ven.item_saida_produto (sequencial_item_pedido);
