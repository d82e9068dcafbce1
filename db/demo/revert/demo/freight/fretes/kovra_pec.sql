-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_pec.pesagem_desossa, kovra_pec.pesagem, kovra_pec.categoria_pesagem CASCADE;
