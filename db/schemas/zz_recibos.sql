-- Notes printed on pre-printed paper: the layout of each order category.
ALTER TABLE kovra_ven.categoria_pedido ADD COLUMN IF NOT EXISTS id_layout_nota_fiscal numeric(10);
