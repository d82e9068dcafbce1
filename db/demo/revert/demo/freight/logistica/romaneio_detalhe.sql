-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.container, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio, kovra_ven.parametro_exportacao, kovra_ven.tipo_operacao_transp CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_nfe.item_nota_fiscal, kovra_mat.nota_saida, kovra_nfe.nota_fiscal, kovra_ven.pedido, kovra_ven.romaneio, kovra_ven.transportadora, kovra_ven.entidade_email, kovra.auto_texto, kovra.processo_notificacao CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio, kovra_mat.nota_entrada, kovra_ven.armazem_exportacao, kovra_ven.layout_imp_campo, kovra_ven.layout_imp_registro CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_nfe.nota_fiscal, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.romaneio_certificado, kovra_ven.item_pedido, kovra_ven.pedido, kovra_ven.romaneio, kovra_pec.pesagem, kovra_fin.situacao_cliente, kovra_ven.embalagem CASCADE;
