-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.estoque, kovra_mat.almoxarifado, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_mat.fornecedor, kovra_ven.entidade CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.conta_corrente_estoque_ajuste, kovra_ven.item_recepcao_material, kovra_ven.item_recepcao_produto, kovra_ven.recepcao_produto, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_ven.composicao, kovra_ven.produto, kovra_mat.material, kovra_mat.categoria_nota_entrada CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_nfe.historico_manifesto, kovra_fis.mde_consultaretorno, kovra_fin.titulo_pagar, kovra_mat.material_fornecedor, kovra_mat.fornecedor, kovra_ven.entidade CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.conta_corrente_agente, kovra_ven.conta_corrente_entidade, kovra_fin.especie_comissao, kovra_ven.invoice, kovra_ven.ordem_venda, kovra_mat.nota_entrada_custo, kovra_mat.objeto_custo_item_entrada, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_mat.categoria_nota_entrada, kovra_ger.tabela_rateio_item, kovra_ger.tabela_rateio, kovra_ger.empenho_conta, kovra_ger.empenho, kovra_fis.conta_contabil_objeto_custo, kovra_fis.conta_contabil CASCADE;
