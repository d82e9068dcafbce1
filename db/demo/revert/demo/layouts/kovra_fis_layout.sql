-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.layout_nota_fiscal CASCADE;
