-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.parametros, kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_fis.tributacao_saida, kovra_mat.item_nota_servico, kovra_mat.nota_saida, kovra_ven.produto, kovra_ven.linha, kovra_mat.material, kovra_mat.nota_saida_sequencia, kovra_fis.empresa CASCADE;
