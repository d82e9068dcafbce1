-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_pdv.cupom_recebimento, kovra_pdv.cupom_item, kovra_pdv.cupom, kovra_pdv.cliente, kovra_pdv.parametro_empresa, kovra_pdv.pdv CASCADE;
