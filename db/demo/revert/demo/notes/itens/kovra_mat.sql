-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.integracao_recurso, kovra_mat.integracao_api, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_mat.nota_saida, kovra_mat.natureza_operacao, kovra_mat.tipo_movimentacao, kovra_mat.material, kovra_mat.estado CASCADE;
