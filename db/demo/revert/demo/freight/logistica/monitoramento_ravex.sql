-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_pcp.ordem_transferencia, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio, kovra_mat.nota_entrada, kovra_mat.fornecedor CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.titulo_receber, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio, kovra_fin.especie_cobranca, kovra_fin.representante, kovra_fin.tipo_comissao, kovra_ven.modalidade_frete CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_nfe.nota_fiscal, kovra_mat.nota_saida, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio, kovra_fin.cliente, kovra_ven.transportadora, kovra_rh.funcionario, kovra_ven.entidade, kovra_fro.equipamento, kovra_ven.parametros, kovra_mat.integracao_recurso, kovra_mat.integracao_api, kovra_mat.numeracao_nfe, kovra_fis.empresa CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fro.tipo_frota, kovra_fis.cte_viagem_pedido, kovra_fis.cte, kovra_fis.cte_viagem, kovra_nfe.item_nota, kovra_nfe.nota_fiscal, kovra_mat.nota_saida, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio, kovra_ven.produto, kovra_fin.local_entrega, kovra_fin.cliente, kovra_fin.tipo_cliente, kovra_fro.equipamento, kovra_fro.proprietario, kovra_ven.parametros, kovra_mat.integracao_recurso, kovra_mat.integracao_api, kovra_fis.empresa CASCADE;
