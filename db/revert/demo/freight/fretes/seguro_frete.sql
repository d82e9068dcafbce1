-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.cte_veiculo, kovra_fis.cte_motorista, kovra_fis.cte_carga, kovra_fis.cte_documento, kovra_fis.cte_carta_frete, kovra_fis.cte, kovra_fis.cte_viagem_pedido, kovra_fis.cte_viagem, kovra_rh.funcionario, kovra_fro.equipamento, kovra_fis.bem, kovra_fis.marca_bem CASCADE;
