-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_pcp.lote_entrada, kovra_ven.item_pedido_lote, kovra_ven.item_saida_produto, kovra_ven.item_pedido, kovra_mat.nota_saida, kovra_ven.pedido, kovra_ven.romaneio, kovra_ven.produto CASCADE;
