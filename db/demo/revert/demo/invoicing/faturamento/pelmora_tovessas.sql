-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.item_nota_servico, kovra_nfe.nota_fiscal, kovra_mat.natureza_operacao, kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_fis.tributacao_saida, kovra_ven.item_saida_produto, kovra_mat.nota_saida, kovra_ven.pedido CASCADE;
