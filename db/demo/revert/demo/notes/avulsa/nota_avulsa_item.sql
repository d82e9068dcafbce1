-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.local, kovra_fis.tipo_baixa_bem, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_ven.item_grupo_icms, kovra_ven.produto, kovra_mat.estoque, kovra_mat.material, kovra_fis.combustiveis_trib_monofasic, kovra_ven.grupo_icms, kovra_ven.categoria_pedido CASCADE;
