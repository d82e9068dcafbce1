-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.instrucao_titulo, kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_ven.item_romaneio, kovra_ven.romaneio, kovra_fin.especie_titulo, kovra_fin.instrucao_cobranca CASCADE;
