-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.liberacao_vencimento_pagar, kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_fin.homologacao_boleto, kovra_fin.banco, kovra_fin.conta_corrente, kovra_fin.cliente CASCADE;
