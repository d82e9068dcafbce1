-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.nota_saida, kovra_nfe.item_nota_fiscal, kovra_nfe.nota_fiscal, kovra_ven.romaneio CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_nfe.nota_fiscal_eventos, kovra_nfe.nota_fiscal_cce CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_fis.empresa_beneficio_icms, kovra_ven.grupo_icms_beneficio_fiscal, kovra_ven.item_grupo_icms, kovra_mat.item_entrada, kovra_mat.nota_entrada, kovra_fis.natureza_receita_pis_cofins, kovra_mat.natureza_operacao, kovra_mat.item_nota_devolucao, kovra_pec.item_nota_devolucao, kovra_mat.entrada_nota_devolucao, kovra_mat.nota_devolucao, kovra_mat.item_nota_servico, kovra_fis.tributacao_saida, kovra_mat.nota_saida_desconto, kovra_ven.item_saida_produto_lote, kovra_ven.item_saida_produto, kovra_nfe.nota_fiscal, kovra_mat.nota_saida, kovra_mat.fornecedor, kovra_fin.pdv, kovra_ven.categoria_pedido CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_nfe.nota_fiscal_cce, kovra_mat.item_nota_devolucao, kovra_mat.entrada_nota_devolucao, kovra_mat.nota_devolucao, kovra_fis.cte, kovra_mat.nota_saida_divergencia, kovra_nfe.nota_fiscal, kovra_mat.nota_saida, kovra_mat.nota_entrada, kovra_ven.pedido, kovra_fin.representante, kovra_mat.fornecedor CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_mat.nota_saida_sequencia CASCADE;
-- The demo rows are for a new database: taking them back empties the tables they fill.
TRUNCATE kovra_ven.linha_produto, kovra_ven.grupo_linha, kovra_ven.grupo_icms, kovra_fin.cliente, kovra_pec.preco_frete, kovra_fin.cep CASCADE;
