-- Where incoming items' costs go (notes entered three months ago, out of the list's default
-- period): the carrier Transportes Rio Verde bills a month of freight with its trips' fuel and
-- tolls pending as trip expenses, and a fuel purchase for the fleet that demands the fleet's
-- service order. Accounts and commitments of fuel and tolls, a 40/60 table between slaughter
-- and boning, a truck and a cold room as assets, their open service orders.
INSERT INTO kovra_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES
  (121001, 1, '121001', 'COMBUSTÍVEIS E LUBRIFICANTES', 1),
  (121002, 1, '121002', 'PEDÁGIOS E ESTADIAS DE VIAGEM', 1),
  (121003, 2, '121003', 'FRETES DE OUTRA EMPRESA', 1);
INSERT INTO kovra_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (121001, 36001), (121001, 36002), (121002, 36001), (121002, 36002);
INSERT INTO kovra_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro,
    codigo_conta_contabil) VALUES
  ('121001', 'COMBUSTÍVEIS E LUBRIFICANTES', 36003, 1, 1, 121001),
  ('121002', 'PEDÁGIOS E ESTADIAS DE VIAGEM', 36003, 1, 1, 121002);
INSERT INTO kovra_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  ('121001', 1, 36001), ('121001', 1, 36002), ('121002', 1, 36001), ('121002', 1, 36002);
INSERT INTO kovra_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (121001, 'FROTA: ABATE 40% / DESOSSA 60%');
INSERT INTO kovra_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo,
    percentual) VALUES
  (121001, 121001, '121001', 36001, 40), (121002, 121001, '121001', 36002, 60);

-- the fleet's truck and the cold room, their service orders (one of each still open)
INSERT INTO kovra_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, codigo_objeto_custo) VALUES
  (121010, '121010', 1, 'CAMINHÃO TRUCK FRIGORÍFICO RVD1A21', 36001),
  (121011, '121011', 1, 'CÂMARA FRIA 3 - DESOSSA', 36002);
INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, ativo_inativo, id_tipo_frota, id_bem)
  VALUES (121001, 'CAMINHÃO TRUCK FRIGORÍFICO', 'RVD1A21', 'GO', 'A', 1, 121010);
INSERT INTO kovra_man.objeto_industria (id_objeto_industria, id_bem, descricao) VALUES (121001, 121011, 'CÂMARA FRIA 3');
INSERT INTO kovra_fro.ordem_servico (sequencial_ordem_servico, codigo_equipamento, data_abertura, data_encerramento) VALUES
  (121001, 121001, current_date - 95, NULL), (121002, 121001, current_date - 120, current_date - 110);
INSERT INTO kovra_man.ordem_servico (sequencial_ordem_servico, descricao, data_abertura, data_encerramento) VALUES
  (121001, 'REPARO DO EVAPORADOR DA CÂMARA FRIA 3', current_date - 96, NULL);
INSERT INTO kovra_fro.parametro_empresa (codigo_empresa, codigo_familia_combustivel, codigo_grupo_combustivel)
  VALUES (1, 121, 1);

-- two categories that demand a distribution: the carrier's freight (trip expenses), the
-- fleet's fuel (asset, fuel data and the fleet's service order)
DO $$
DECLARE colunas text; c record;
BEGIN
  SELECT string_agg(quote_ident(column_name), ', ') INTO colunas FROM information_schema.columns
   WHERE table_schema = 'kovra_mat' AND table_name = 'categoria_nota_entrada' AND is_generated = 'NEVER';
  FOR c IN SELECT * FROM (VALUES (121006, 'FRETE SOBRE COMPRAS COM DESPESAS DE VIAGEM', 1, 0, 0, NULL),
                                 (121007, 'ABASTECIMENTO DA FROTA', 0, 1, 1, 'F')) v
             (categoria, descricao, viagem, equipamento, exige_os, tipo_os) LOOP
    CREATE TEMP TABLE categoria_rateio AS SELECT * FROM kovra_mat.categoria_nota_entrada WHERE categoria = 102001;
    UPDATE categoria_rateio SET categoria = c.categoria, descricao = c.descricao, objeto_custo_item_nota_entrada = 1,
        utiliza_despesa_viagem = c.viagem, informar_equipamento_item = c.equipamento,
        exige_os_mnt_aplicacao_direta = c.exige_os, tipo_os_aplicacao_direta = c.tipo_os;
    EXECUTE format('INSERT INTO kovra_mat.categoria_nota_entrada (%s) SELECT %s FROM categoria_rateio', colunas, colunas);
    DROP TABLE categoria_rateio;
  END LOOP;
END $$;

INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, tipo_material, situacao,
    codigo_almoxarifado, codigo_familia, codigo_grupo) VALUES
  (121004, 'UN', 'FRETE RODOVIÁRIO DE COMPRAS', 'S', 'D', 91001, NULL, NULL),
  (121005, 'L', 'ÓLEO DIESEL S10', 'M', 'D', 91001, 121, 1);
INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (121004, 91001, 1), (121005, 91001, 1);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (121008, 1, 12108, '1', 'NF', 100002, 121006, current_date - 91, current_date - 90, 1000.00, 1000.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (121009, 1, 12109, '1', 'NF', 100001, 121007, current_date - 91, current_date - 90, 3000.00, 3000.00, 'A', 'M', 1, 0, 100001, 'N', 'C');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria,
    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, utilizacao,
    tpvia_transporte_intermediario, import_tipo_intermediador, aplicacao_direta) VALUES
  (121008, 121008, 121004, 91001, 1, 1, 1, 'UN', 'UN', 1000, 1000, 1000, 1000, 1102, '040', '03', '70', '70', 'C', 1, 1, 0),
  (121009, 121009, 121005, 91001, 500, 500, 500, 'L', 'L', 6, 6, 3000, 3000, 1102, '040', '03', '70', '70', 'C', 1, 1, 0);

-- the carrier's trips of the month and their expenses: two pending on this company's
-- accounts, one of another supplier and one on another company's account (neither listed)
INSERT INTO kovra_fis.cte_viagem (id_cte_viagem, codigo_empresa, data_viagem, placa, observacao) VALUES
  (121001, 1, current_date - 100, 'RVD1A21', 'COLETA DE GADO - RIO VERDE / JATAÍ'),
  (121002, 1, current_date - 97, 'RVD1A21', 'COLETA DE GADO - RIO VERDE / MINEIROS');
INSERT INTO kovra_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor, despesa_valor, quantidade,
    id_bem, codigo_conta_contabil, codigo_objeto_custo) VALUES
  (121001, 121001, 100002, 150.00, 25, 121010, 121001, 36001),
  (121002, 121002, 100002, 249.99, 0, 121010, 121002, 36002),
  (121003, 121002, 100001, 80.00, 0, 121010, 121002, 36002),
  (121004, 121002, 100002, 60.00, 0, 121010, 121003, 36002);

-- A repair bought for the boning's cold room under an industrial-maintenance category: the
-- purchase order came from a request for the evaporator's service order, so the item's
-- distribution takes that order (another open order is not the invoice's).
INSERT INTO kovra_man.ordem_servico (sequencial_ordem_servico, descricao, data_abertura, data_encerramento) VALUES
  (121002, 'LUBRIFICAÇÃO DA SERRA DE CARCAÇA', current_date - 93, NULL);
DO $$
DECLARE colunas text;
BEGIN
  SELECT string_agg(quote_ident(column_name), ', ') INTO colunas FROM information_schema.columns
   WHERE table_schema = 'kovra_mat' AND table_name = 'categoria_nota_entrada' AND is_generated = 'NEVER';
  CREATE TEMP TABLE categoria_manutencao AS SELECT * FROM kovra_mat.categoria_nota_entrada WHERE categoria = 102001;
  UPDATE categoria_manutencao SET categoria = 121012, descricao = 'MANUTENÇÃO INDUSTRIAL COM ORDEM DE SERVIÇO',
      objeto_custo_item_nota_entrada = 1, utiliza_despesa_viagem = 0, informar_equipamento_item = 0,
      exige_os_mnt_aplicacao_direta = 1, tipo_os_aplicacao_direta = 'M';
  EXECUTE format('INSERT INTO kovra_mat.categoria_nota_entrada (%s) SELECT %s FROM categoria_manutencao', colunas, colunas);
  DROP TABLE categoria_manutencao;
END $$;
INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, tipo_material, situacao,
    codigo_almoxarifado, codigo_familia, codigo_grupo) VALUES
  (121006, 'UN', 'SERVIÇO DE REPARO DE EVAPORADOR', 'S', 'D', 91001, NULL, NULL);
INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES (121006, 91001, 1);
INSERT INTO kovra_mat.processo_compra (ano_processo, numero_processo, descricao) VALUES
  (2026, 121001, 'REPARO DA CÂMARA FRIA 3');
INSERT INTO kovra_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor,
    data_emissao, previsao_entrega, valor_total, codigo_indice, enviada, aprovado, ano_processo, numero_processo,
    forma_pagamento) VALUES
  (2026, 121001, 'OC-121001', 1, 100001, current_date - 95, current_date - 92, 1800.00, 1, 1, 'S', 2026, 121001, '28 DIAS');
INSERT INTO kovra_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
    codigo_unidade_medida, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) VALUES
  (121001, 2026, 121001, 121006, 'UN', 1, 0, 1800.00, 1800.00, 1);
INSERT INTO kovra_mat.solicitacao_compra (id_solicitacao_compra, ano_processo, numero_processo, id_item_compra,
    codigo_material, tipo, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, sequencial_ordem_servico) VALUES
  (121001, 2026, 121001, 121001, 121006, 2, 91001, '121002', 36002, 121001);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (121012, 1, 12112, '1', 'NF', 100001, 121012, current_date - 91, current_date - 90, 1800.00, 1800.00, 'A', 'M', 1, 0,
   100001, 'N', 'C');
INSERT INTO kovra_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra, data_emissao)
  VALUES (121012, 2026, 121001, current_date - 95);
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria,
    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, utilizacao,
    tpvia_transporte_intermediario, import_tipo_intermediador, aplicacao_direta) VALUES
  (121012, 121012, 121006, 91001, 1, 1, 1, 'UN', 'UN', 1800, 1800, 1800, 1800, 1102, '040', '03', '70', '70', 'C', 1, 1, 0);

-- The carrier's freight of the fortnight under a category that demands no distribution: the
-- freight is a service, so a direct application; its fixed part goes by a table to slaughter
-- and boning (25 % and 35 %), the rest is the trips' fuel and tolls still pending as trip
-- expenses. 1,000.10 makes the table's cents show.
INSERT INTO kovra_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo) VALUES
  (121004, 1, '121004', 'FRETES SOBRE COMPRAS', 1);
INSERT INTO kovra_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (121004, 36001), (121004, 36002);
INSERT INTO kovra_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro,
    codigo_conta_contabil) VALUES
  ('121004', 'FRETES SOBRE COMPRAS', 36003, 1, 1, 121004);
INSERT INTO kovra_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  ('121004', 1, 36001), ('121004', 1, 36002);
INSERT INTO kovra_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (121002, 'FRETE FIXO: ABATE 25% / DESOSSA 35%');
INSERT INTO kovra_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo,
    percentual) VALUES
  (121003, 121002, '121004', 36001, 25), (121004, 121002, '121004', 36002, 35);
DO $$
DECLARE colunas text;
BEGIN
  SELECT string_agg(quote_ident(column_name), ', ') INTO colunas FROM information_schema.columns
   WHERE table_schema = 'kovra_mat' AND table_name = 'categoria_nota_entrada' AND is_generated = 'NEVER';
  CREATE TEMP TABLE categoria_frete AS SELECT * FROM kovra_mat.categoria_nota_entrada WHERE categoria = 102001;
  UPDATE categoria_frete SET categoria = 121013, descricao = 'FRETE SOBRE COMPRAS DE APLICAÇÃO DIRETA',
      objeto_custo_item_nota_entrada = 0, utiliza_despesa_viagem = 1, informar_equipamento_item = 0,
      exige_os_mnt_aplicacao_direta = 0, tipo_os_aplicacao_direta = NULL;
  EXECUTE format('INSERT INTO kovra_mat.categoria_nota_entrada (%s) SELECT %s FROM categoria_frete', colunas, colunas);
  DROP TABLE categoria_frete;
END $$;
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (121013, 1, 12113, '1', 'NF', 100002, 121013, current_date - 91, current_date - 90, 1000.10, 1000.10, 'A', 'M', 1, 0,
   100001, 'N', 'C');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, codigo_unidade_medida, valor_unitario,
    valor_unitario_item, valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria,
    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, utilizacao,
    tpvia_transporte_intermediario, import_tipo_intermediador, aplicacao_direta) VALUES
  (121013, 121013, 121004, 91001, 1, 1, 1, 'UN', 'UN', 1000.10, 1000.10, 1000.10, 1000.10, 1102, '040', '03', '70', '70',
   'C', 1, 1, 1);
