-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.integracao_api, kovra_fis.parametros_usuario_2via, kovra_fis.cte_carta_frete CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.cte_motorista, kovra_fis.cte_veiculo, kovra_fis.cte_vale_pedagio, kovra_fis.cte_seguro, kovra_fis.cte_carga, kovra_fis.cte_componente, kovra_fis.cte_documento, kovra_fis.cte, kovra_fis.cte_viagem_pedido, kovra_fis.cte_viagem CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.cte_motorista, kovra_fis.cte_veiculo, kovra_fis.cte_vale_pedagio, kovra_fis.cte_seguro, kovra_fis.cte_carga, kovra_fis.cte_componente, kovra_fis.cte_documento, kovra_fis.cte, kovra_fis.cte_viagem_pedido, kovra_fis.cte_viagem, kovra_fis.seguradora, kovra_fis.categoria_cte, kovra_mat.material CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.item_recepcao_produto, kovra_ven.recepcao_produto, kovra_mat.nota_saida, kovra_nfe.nota_fiscal, kovra_ven.item_pedido_lote, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra.cache_cadastro, kovra_ven.pedido, kovra_ven.romaneio, kovra_fin.historico_bloqueio_cliente, kovra_fin.cliente CASCADE;
