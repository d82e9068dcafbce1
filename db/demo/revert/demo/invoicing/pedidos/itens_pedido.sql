-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.pedido_distribuicao_rede, kovra_ven.pedido_distrib_rede_entrega, kovra_ven.item_pedido_lote, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.categoria_pedido_representante, kovra_ven.categoria_pedido, kovra_fin.historico_bloqueio_cliente, kovra_fin.especie_cobranca_cliente, kovra_fin.cliente_tabela_preco, kovra_fin.cliente_representante, kovra_fin.cliente, kovra_ven.entidade CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.limite_solicitacao, kovra_ven.permissao_analise_credito, kovra_ven.liberacao_preco, kovra_ven.liberacao_preco_produto, kovra_ven.faixa_liberacao_preco_user, kovra_ven.faixa_liberacao_preco CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.parametros, kovra_fis.empresa, kovra_mat.item_nota_servico, kovra_mat.nota_saida, kovra_fin.cliente CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_pcp.lote_entrada, kovra_ven.item_pedido_lote, kovra_ven.item_saida_produto, kovra_mat.nota_saida, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio, kovra_ven.composicao_certificado CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.item_nota_servico, kovra_mat.nota_saida, kovra_ven.produto CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.item_nota_servico, kovra_mat.nota_saida, kovra_ven.produto CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.cota_produto, kovra_ven.item_preco, kovra_ven.composicao, kovra_ven.produto, kovra_mat.material, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_nfe.nota_fiscal, kovra_mat.fornecedor, kovra_ven.categoria_pedido_representante, kovra_ven.categoria_pedido, kovra_pec.destino_abate, kovra_ven.ordem_venda_item, kovra_ven.ordem_venda, kovra_ven.item_reserva_caixa, kovra_ven.lote_separacao_ocorrencia, kovra_pcp.lote_entrada, kovra_pcp.pallet, kovra_mat.endereco_almoxarifado, kovra_mat.camara CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.campanha_fifo_tabela_preco, kovra_ven.campanha_fifo_representante, kovra_ven.campanha_fifo_item, kovra_ven.campanha_fifo, kovra_mat.conversao_unidade, kovra_mat.historico_bloqueio_material, kovra_ven.item_preco, kovra_ven.linha_representante, kovra_ven.produto, kovra_mat.material CASCADE;
