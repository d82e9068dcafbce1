-- The category of the demo's domestic sales prints its paper notes on the standard form
-- layout, so a note of the farm-supply company (company 3, without NF-e) prints as invoiced.
UPDATE kovra_ven.categoria_pedido SET id_layout_nota_fiscal = 1
 WHERE sequencial_categoria_pedido = 1 AND id_layout_nota_fiscal IS NULL;
