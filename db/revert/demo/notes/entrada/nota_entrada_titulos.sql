-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.parametro_imp_ent_piscofins, kovra_fis.parametro_imp_ent_ipi, kovra_fis.parametro_imp_ent_icms CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.tributacao_entrada, kovra_fis.tipo_imposto, kovra_ven.transportadora, kovra_ven.transp_parametros_parcelas, kovra_ven.transp_parametros_regras, kovra_fin.titulo_receber, kovra_fin.contrato, kovra_fin.tipo_contrato, kovra_fin.titulo_pagar, kovra_fin.adiantamento_fornecedor, kovra_mat.ordem_compra_entregue, kovra_mat.nota_entrada, kovra_mat.ordem_compra, kovra_mat.categoria_nota_entrada, kovra_fin.cliente, kovra_mat.fornecedor CASCADE;
