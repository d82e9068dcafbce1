SELECT 1 / count(*) FROM kovra_ven.categoria_pedido WHERE sequencial_categoria_pedido = 1 AND id_layout_nota_fiscal = 1;
