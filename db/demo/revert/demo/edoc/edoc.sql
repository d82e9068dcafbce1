-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.controle_data_faturamento, kovra_mat.nota_entrada, kovra_mat.nota_saida, kovra_pec.parametro_ordem_compra_gado, kovra_pec.acerto_nota_fiscal, kovra_pec.acerto, kovra_nfe.nota_fiscal, kovra_ven.romaneio, kovra_fin.parametros, kovra_nfe.parametros CASCADE;
