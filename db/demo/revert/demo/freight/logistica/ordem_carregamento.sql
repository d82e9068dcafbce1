-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.item_saida_produto, kovra_mat.nota_saida, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio, kovra_ven.produto, kovra_ven.propriedade_rural, kovra_fin.cliente, kovra_rh.funcionario, kovra_ven.unidade_medida CASCADE;
