-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.nota_saida, kovra_nfe.item_nota_fiscal, kovra_nfe.nota_fiscal CASCADE;
