-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_fis.tributacao_saida, kovra_mat.item_nota_servico, kovra_mat.observacao_imposto, kovra_mat.nota_saida_desconto, kovra_mat.nota_saida CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_fis.tributacao_saida, kovra_mat.item_nota_servico, kovra_mat.nota_saida, kovra_ven.item_grupo_icms, kovra_ven.categoria_pedido, kovra_coop.propriedade_rural CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.tributacao_saida, kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_mat.nota_saida_desconto, kovra_mat.item_nota_servico, kovra_mat.nota_saida CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_fis.tributacao_saida, kovra_mat.item_nota_servico, kovra_mat.nota_saida CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_fis.tributacao_saida, kovra_mat.item_nota_servico, kovra_mat.nota_saida, kovra_ven.transportadora, kovra_pec.propriedade_rural, kovra_mat.nota_saida_sequencia, kovra_fis.empresa CASCADE;
