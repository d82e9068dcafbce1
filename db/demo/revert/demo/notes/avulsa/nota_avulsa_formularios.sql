-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.devolucao_cliente_item_lote, kovra_ven.conta_corrente_produto, kovra_ven.devolucao_cliente_item, kovra_ven.devolucao_cliente_nota, kovra_ven.devolucao_cliente, kovra_mat.tributacao_entrada, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_mat.nota_saida_desconto, kovra_ven.item_saida_produto, kovra_mat.nota_saida, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.item_grupo_icms, kovra_ven.categoria_pedido, kovra_agr.propriedade_rural CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.devolucao_cliente_item, kovra_ven.devolucao_cliente_nota, kovra_ven.devolucao_cliente, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_mat.nota_saida_desconto, kovra_mat.nota_saida, kovra_coop.propriedade_rural CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_fis.tipo_credito_cfop, kovra_fis.tipo_credito_pis_cofins, kovra_fis.situacao_tributaria_pis_cofins CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.item_saida_produto, kovra_mat.nota_saida, kovra_fin.cliente, kovra_ven.categoria_pedido, kovra_mat.categoria_nota_entrada, kovra_mat.estoque, kovra_mat.material, kovra_mat.fornecedor, kovra_mat.conversao_unidade, kovra_mat.categoria_ajustes_efd, kovra_mat.observacao_imposto, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_fis.tipo_credito_cfop, kovra_fis.base_credito_cfop CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.parametro_materiais_usuario_cp, kovra_pcp.inventario, kovra_fis.apuracao_icms, kovra_mat.item_entrada, kovra_mat.ordem_compra_entregue, kovra_mat.nota_entrada, kovra_mat.item_compra, kovra_mat.ordem_compra CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_fis.tributacao_saida, kovra_mat.item_nota_servico, kovra_mat.observacao_imposto, kovra_mat.nota_saida_desconto, kovra_mat.nota_saida CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_fis.tributacao_saida, kovra_mat.item_nota_servico, kovra_mat.nota_saida, kovra_ven.item_grupo_icms, kovra_ven.categoria_pedido, kovra_coop.propriedade_rural CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.tributacao_saida, kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_mat.nota_saida_desconto, kovra_mat.item_nota_servico, kovra_mat.nota_saida CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_fis.tributacao_saida, kovra_mat.item_nota_servico, kovra_mat.nota_saida CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_fis.tributacao_saida, kovra_mat.item_nota_servico, kovra_mat.nota_saida, kovra_ven.transportadora, kovra_pec.propriedade_rural, kovra_mat.nota_saida_sequencia, kovra_fis.empresa CASCADE;
