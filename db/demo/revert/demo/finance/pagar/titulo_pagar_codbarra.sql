-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_pcp.parametro_balanca, kovra_fin.titulo_pagar_modalidade, kovra_fin.titulo_pagar, kovra_fin.config_boleto, kovra_fin.tipo_codbar CASCADE;
