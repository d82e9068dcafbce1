-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_mat.item_nota_servico, kovra_nfe.nota_fiscal, kovra_mat.nota_saida, kovra_ven.parametros, kovra_nfe.parametros CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_nfe.nota_fiscal CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_pdv.pdv, kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_mat.item_nota_servico, kovra_nfe.nota_fiscal, kovra_mat.nota_saida CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_nfe.nota_fiscal_autoriza_xml, kovra_fin.titulo_receber, kovra_ven.container_export_indireta, kovra_ven.container, kovra_nfe.item_nota_fiscal_exportacao, kovra_nfe.item_nota_fiscal_adicao, kovra_nfe.item_nota_fiscal_di, kovra_nfe.item_nota_fiscal, kovra_mat.nota_saida, kovra_ven.historico_transacao_cartao, kovra_fin.especie_cobranca, kovra_fin.credenciadora_cartao, kovra_ven.pedido, kovra_nfe.nota_fiscal CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.layout_exp_rec_campos, kovra_ven.layout_arquivo_exp_rec CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_pec.propriedade_rural, kovra_pec.item_nota_devolucao, kovra_mat.entrada_nota_devolucao, kovra_ven.item_grupo_icms, kovra_pec.parametros, kovra_pec.acerto_forma_pagamento, kovra_pec.pesagem_gado, kovra_pec.item_nota_fiscal_produtor, kovra_pec.nota_fiscal_produtor, kovra_pec.item_especie_nota, kovra_pec.especie_gado, kovra_pec.acerto, kovra_mat.tributacao_entrada, kovra_mat.item_entrada, kovra_ven.devolucao_cliente_item, kovra_ven.devolucao_cliente, kovra_mat.item_nota_devolucao, kovra_mat.nota_devolucao, kovra_mat.nota_entrada, kovra_mat.nota_saida_referenciada, kovra_mat.item_nota_servico, kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_fis.tributacao_saida, kovra_ven.item_saida_produto_lote, kovra_ven.item_saida_produto, kovra_mat.nota_saida, kovra_ven.pedido, kovra_ven.romaneio, kovra_mat.categoria_nota_entrada, kovra_ven.nfe_produtor_emitente, kovra_mat.natureza_operacao, kovra_fin.cep CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.mde_xmlnfe, kovra_mat.nota_saida, kovra_nfe.nota_fiscal, kovra_ven.romaneio CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fin.especie_cobranca, kovra_pec.acerto_nota_fiscal, kovra_pec.acerto, kovra_fin.relacionamento_titulo_receber, kovra_fin.titulo_receber, kovra_nfe.nota_fiscal_pagamento, kovra_nfe.nota_fiscal_obs_contribuinte, kovra_nfe.nota_fiscal_referencia, kovra_nfe.item_nota_fiscal, kovra_mat.nota_saida, kovra_nfe.nota_fiscal, kovra_pdv.nota_tecnica_vigencia, kovra_fis.parametro_livros, kovra_ven.entidade_endereco CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.pedido, kovra_nfe.item_nota_fiscal, kovra_mat.nota_saida, kovra_nfe.nota_fiscal, kovra_ven.romaneio CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.item_pedido_lote, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_pdv.categoria_pedido, kovra_pdv.fechamento, kovra_pdv.parametros CASCADE;
