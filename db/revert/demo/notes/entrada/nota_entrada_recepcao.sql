-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.estoque, kovra_mat.almoxarifado, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_mat.fornecedor, kovra_ven.entidade CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.conta_corrente_estoque_ajuste, kovra_ven.item_recepcao_material, kovra_ven.item_recepcao_produto, kovra_ven.recepcao_produto, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_ven.composicao, kovra_ven.produto, kovra_mat.material, kovra_mat.categoria_nota_entrada CASCADE;
