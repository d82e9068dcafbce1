-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.layout_exp_rec_campos, kovra_ven.layout_arquivo_exp_rec CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_nfe.parametros, kovra_nfe.nota_fiscal, kovra_ven.item_saida_produto, kovra_mat.nota_saida, kovra_ven.item_pedido_lote, kovra_pcp.lote_entrada, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio, kovra_ven.produto, kovra_fin.local_entrega, kovra_fin.cliente, kovra_fin.representante, kovra_rh.funcionario, kovra_fin.regiao_venda, kovra_ven.transportadora, kovra_ven.parametros, kovra_fis.empresa, kovra_fin.cep, kovra_fin.cidade CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_mat.nota_saida, kovra_nfe.nota_fiscal, kovra_ven.pedido, kovra_ven.romaneio, kovra_fis.cte_viagem_abastecimento, kovra_fis.combustivel, kovra_nfe.edoc_layout_duplicata CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.boletim_ocorrencia_dev, kovra_mat.nota_entrada, kovra_mat.nota_saida, kovra_nfe.nota_fiscal, kovra_ven.pedido, kovra_ven.romaneio CASCADE;
