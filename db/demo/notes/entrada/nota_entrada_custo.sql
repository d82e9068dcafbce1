-- Where the value of supplier Serra Azul's incoming invoices goes (notes entered three months
-- ago, out of the list's default period):
--  * note 93300, a repair of the boning's cold room: 400.00 of it came from its item's
--    distribution on the cold room (locked here), 600.00 are still to distribute; the
--    maintenance account carries one cost object (DESOSSA), which fills and locks it, the
--    services account none; a 50/50 table spreads what is left;
--  * note 93301, a purchase whose expenses go to two export invoices and which settles a
--    purchase-commission closing of the supplier (another supplier's closing, an older one,
--    one paid by its own title and one already taken by another note are not offered);
--  * note 93302, a sales-commission closing of the supplier's representative.
INSERT INTO kovra_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES
  (103300, 1, '103300', 'MANUTENÇÃO DE CÂMARAS E EQUIPAMENTOS', 1),
  (103301, 1, '103301', 'SERVIÇOS DE TERCEIROS SEM CENTRO DE CUSTO', 0);
INSERT INTO kovra_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (103300, 36002);
INSERT INTO kovra_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro,
    codigo_conta_contabil) VALUES
  ('103300', 'MANUTENÇÃO DE CÂMARAS E EQUIPAMENTOS', 36003, 1, 1, 103300),
  ('103301', 'SERVIÇOS DE TERCEIROS SEM CENTRO DE CUSTO', 36003, 1, 1, 103301),
  ('103302', 'RECEITA DE SUCATA (NÃO É DESPESA)', 36001, 1, 1, NULL);
INSERT INTO kovra_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  ('103300', 1, 36002), ('103301', 1, 36001), ('103302', 1, 36001);
INSERT INTO kovra_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (103300, 'MANUTENÇÃO: ABATE 50% / DESOSSA 50%');
INSERT INTO kovra_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo,
    percentual) VALUES
  (103300, 103300, '130001', 36001, 50), (103301, 103300, '130002', 36002, 50);

INSERT INTO kovra_mat.categoria_nota_entrada (categoria, descricao, ativa, devolucao, frete, atualiza_estoque_entrada,
    contrato_despesa, sequencial_especie_titulo, obrigatorio_titulo_pagar, informar_equipamento_item, utiliza_invoice,
    valida_comissao, valida_comissao_compra, valida_fechamento_frete_compra) VALUES
  (103300, 'MANUTENÇÃO COM HISTÓRICO DO BEM', 1, 0, 0, 0, 0, 13001, 0, 1, 0, 0, 0, 0),
  (103301, 'DESPESAS DE EXPORTAÇÃO COM COMISSÃO DE COMPRA', 1, 0, 0, 0, 0, 13001, 0, 0, 1, 0, 1, 0),
  (103302, 'COMISSÃO DE VENDA DO REPRESENTANTE', 1, 0, 0, 0, 0, 13001, 0, 0, 0, 1, 0, 0);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (103300, 1, 93300, '1', 'NF', 100001, 103300, current_date - 91, current_date - 90, 1000.00, 1000.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (103301, 1, 93301, '1', 'NF', 100001, 103301, current_date - 91, current_date - 90, 500.00, 500.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (103302, 1, 93302, '1', 'NF', 100001, 103302, current_date - 91, current_date - 90, 250.00, 250.00, 'A', 'M', 1, 0, 100001, 'N', 'C');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria,
    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, utilizacao,
    tpvia_transporte_intermediario, import_tipo_intermediador, aplicacao_direta) VALUES
  (103300, 103300, 121006, 91001, 1, 1, 1, 'UN', 'UN', 1000, 1000, 1000, 1000, 1102, '040', '03', '70', '70', 'C', 1, 1, 0);
INSERT INTO kovra_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor, id_bem) VALUES
  (103300, 103300, 121006, 91001, '130002', 36002, 400.00, 121011);
INSERT INTO kovra_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
    codigo_objeto_custo, valor, origem) VALUES
  (103300, 103300, 130002, 36002, 400.00, 'A');

-- export invoices of two sales orders
INSERT INTO kovra_ven.ordem_venda (id_ordem_venda, descricao) VALUES
  (103300, 'EXPORTAÇÃO CORTES CONGELADOS - HONG KONG'), (103301, 'EXPORTAÇÃO MIÚDOS - DUBAI');
INSERT INTO kovra_ven.invoice (id_invoice, numero_invoice, id_ordem_venda, codigo_empresa) VALUES
  (103300, 'INV-103300', 103300, 1), (103301, 'INV-103301', 103301, 1);

-- closings: from the configured starts on; the species 10330 pays by its own title
UPDATE kovra.config_kovra SET inicio_fechamento_comissao = current_date - 200,
    ini_fechamento_comissao_compra = current_date - 200;
INSERT INTO kovra_fin.especie_comissao (id_especie_comissao, descricao, gerar_titulo) VALUES
  (10330, 'COMISSÃO DE COMPRA COM TÍTULO PRÓPRIO', 1), (10331, 'COMISSÃO DE COMPRA PELA NOTA', 0);
INSERT INTO kovra_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_empresa, valor, tipo,
    data_criacao, sequencial_especie_comissao, sequencial_titulo_pagar, id_historico_comissao_entidade, origem) VALUES
  (103300, 5, 1, 500.00, 'CG', current_date - 95, 10331, NULL, 103300, NULL),
  (103301, 5, 1, 120.00, 'FG', current_date - 95, 10331, NULL, NULL, 'E'),
  (103302, 7, 1, 300.00, 'CG', current_date - 95, 10331, NULL, 103302, NULL),
  (103303, 5, 1, 80.00, 'CG', current_date - 300, 10331, NULL, 103303, NULL),
  (103304, 5, 1, 90.00, 'CG', current_date - 95, 10330, NULL, 103304, NULL),
  (103305, 5, 1, 70.00, 'CG', current_date - 95, 10331, NULL, 103305, NULL);
UPDATE kovra_mat.nota_entrada SET id_conta_corrente_entidade = 103305 WHERE sequencial_nota_entrada = 103300;
INSERT INTO kovra_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, data_criacao, operacao,
    valor, id_historico_calculo_comissao) VALUES
  (103300, 80001, current_date - 95, 'C', 250.00, 103300),
  (103301, 19001, current_date - 95, 'C', 180.00, 103301);
