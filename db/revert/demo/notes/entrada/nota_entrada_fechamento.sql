-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_fis.tipo_credito_cfop, kovra_fis.tipo_credito_pis_cofins, kovra_fis.situacao_tributaria_pis_cofins CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.item_saida_produto, kovra_mat.nota_saida, kovra_fin.cliente, kovra_ven.categoria_pedido, kovra_mat.categoria_nota_entrada, kovra_mat.estoque, kovra_mat.material, kovra_mat.fornecedor, kovra_mat.conversao_unidade, kovra_mat.categoria_ajustes_efd, kovra_mat.observacao_imposto, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_fis.tipo_credito_cfop, kovra_fis.base_credito_cfop CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.parametro_materiais_usuario_cp, kovra_pcp.inventario, kovra_fis.apuracao_icms, kovra_mat.item_entrada, kovra_mat.ordem_compra_entregue, kovra_mat.nota_entrada, kovra_mat.item_compra, kovra_mat.ordem_compra CASCADE;
