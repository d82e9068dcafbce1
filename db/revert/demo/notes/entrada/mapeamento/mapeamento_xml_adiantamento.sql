-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_nfe.historico_manifesto, kovra_fis.mde_consultaretorno, kovra_fin.titulo_pagar, kovra_mat.material_fornecedor, kovra_mat.fornecedor, kovra_ven.entidade CASCADE;
