-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.titulo_receber, kovra_pcp.parametro_balanca, kovra_fin.agencia, kovra_fin.especie_titulo CASCADE;
