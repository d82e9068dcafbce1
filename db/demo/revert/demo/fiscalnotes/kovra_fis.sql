-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.combustiveis_trib_monofasic, kovra_fis.classificacao_fiscal, kovra_fis.situacao_tributaria, kovra_fis.modelo_documento_efd, kovra_fis.tipo_item_efd, kovra_fis.empresa CASCADE;
