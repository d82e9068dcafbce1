-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_nfe.nota_fiscal, kovra_mat.nota_saida, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio, kovra_fin.cliente, kovra_rh.funcionario, kovra_ven.transportadora, kovra_fro.equipamento, kovra_ven.parametros, kovra_mat.integracao_recurso, kovra_mat.integracao_api, kovra_mat.numeracao_nfe, kovra_fis.empresa CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.cte_veiculo, kovra_fis.cte_motorista, kovra_fis.cte_carga, kovra_fis.cte_documento, kovra_fis.cte_carta_frete, kovra_fis.cte, kovra_fis.cte_viagem_pedido, kovra_fis.cte_viagem, kovra_rh.funcionario, kovra_fro.equipamento, kovra_fis.bem, kovra_fis.marca_bem CASCADE;
