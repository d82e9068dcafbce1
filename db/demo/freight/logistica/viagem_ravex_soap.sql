-- Trip monitoring over the provider's SOAP service: company 97 (RIO DAS GARCAS) on layout "R",
-- its service address (the tripplanner stand-in's SOAP face), account and cancellation code. Its
-- load list 171501 of today is a transshipment master whose two children 171502 and 171503 carry
-- the orders: three authorised NF-e whose orders have their sales representative, the second
-- and third delivering at one delivery place of two customers; one product with batches, one
-- without. The carrier follows its trucks, so the e-document managers send the trip once the
-- notes are authorised ("Monitoramento" in "&eDoc") and cancel it with them.
-- Loaded after zz_titulos_receber.sql, whose update gives every agent present then entity 5.
INSERT INTO kovra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES
  (171501, 171501, 'BARRA DO GARCAS', 'MT', '5101803');
INSERT INTO kovra_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES
  ('78600-971', 'RODOVIA BR-070', 171501, 'DISTRITO INDUSTRIAL');
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf,
    ramo_atividade, endereco, numero, bairro, cidade, cep, id_pais) VALUES
  (97, 'FRIGORIFICO RIO DAS GARCAS LTDA', 'RIO DAS GARCAS', '17.157.157/0001-28', '171571571', 'MT',
   'FRIG', 'RODOVIA BR-070 KM 157', '157', 'DISTRITO INDUSTRIAL', 'BARRA DO GARCAS', '78600-971', 1);

-- the account's password is written in clear here and stored encrypted (db/seguranca/segredos.sql)
INSERT INTO kovra_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao, versao_xml_nfe, tipo_nome_cliente, utiliza_nfe,
    utiliza_monitoramento_viagem, layout_integracao, web_service_url, web_service_usuario, web_service_senha,
    codigo_cancelamento, temperatura_minima, temperatura_maxima, tipo_monitoramento) VALUES
  (97, 1, '4.00', 'R', 1, 1, 'R', 'http://127.0.0.1:18177/sivirafull/Service.asmx', 'kovra.sivira', 'sivira-demo', 17, -18, -12,
   'F');

INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, uf, cidade,
    utiliza_sistema_monitoramento) VALUES
  (171501, 'TRANSPORTES ARAGUAIA LTDA', '17.158.158/0001-97', 'MT', 'BARRA DO GARCAS', 1);
INSERT INTO kovra_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (171501, 'VALE DO ARAGUAIA');
INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome) VALUES (171501, 'JOAO ARAGUAIA DOS SANTOS');
INSERT INTO kovra_fin.representante (codigo_representante, razao_social, nome_fantasia, telefone, fone, e_mail) VALUES
  (171501, 'REPRESENTACOES ARAGUAIA LTDA', 'ARAGUAIA REP', '(66) 3401-1571', '(66) 3401-1571',
   'vendas@araguaia-rep.example');

INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, nome_fantazia, uf, endereco, numero, bairro, cidade, cep, cgc,
    latitude, longitude) VALUES
  (171501, 'SUPERMERCADO GARCAS LTDA', 'GARCAS', 'MT', 'AVENIDA MINISTRO JOAO ALBERTO', '1571', 'CENTRO',
   'BARRA DO GARCAS', '78600-000', '17.159.159/0001-56', '-15.8897', '-52.2567'),
  (171502, 'ACOUGUE ARAGARCAS LTDA', 'ARAGARCAS', 'GO', 'AVENIDA INDEPENDENCIA', '1572', 'CENTRO', 'ARAGARCAS',
   '76240-000', '17.160.160/0001-09', '-15.8976', '-52.2436'),
  (171503, 'MERCEARIA PONTAL LTDA', 'PONTAL', 'MT', 'RUA DO PONTAL', '1573', 'CENTRO', 'PONTAL DO ARAGUAIA',
   '78698-000', '17.157.157/0002-09', '-15.9219', '-52.0211');
-- the shared delivery place of the second and third customers' orders
INSERT INTO kovra_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero, bairro, cidade,
    uf, cep, latitude, longitude, codigo_local) VALUES
  (171501, 171502, 'CENTRAL DE DISTRIBUICAO ARAGUAIA', 'RODOVIA BR-158', '1575', 'ZONA RURAL', 'BARRA DO GARCAS', 'MT',
   '78600-000', '-15.8702', '-52.2811', 'CD-ARAGUAIA');

INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
    peso_bruto, tipo_classificacao, embalagem_individual, quantidade_embalagem, tara_producao) VALUES
  (171501, '171501', 'PICANHA BOVINA RESFRIADA KG', 171501, 'KG', 1, 'CCO', 0, 0, 0),
  (171502, '171502', 'FIGADO BOVINO CONGELADO CX 10KG', 171502, 'UN', 10.4, 'CX', 0.2, 1, 0.1);

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, placa_veiculo, uf_placa,
    sequencial_transportadora, sequencial_regiao_venda, codigo_motorista, possui_romaneio_transbordo, transbordo_carga,
    sequencial_romaneio_mestre, horario_saida) VALUES
  (171501, 97, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 7.0/24, 'F', 'ARG1A57', 'MT', 171501, 171501, 171501,
   1, 0, NULL, '07:00'),
  (171502, 97, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 7.0/24, 'F', 'ARG1A57', 'MT', 171501, 171501, 171501,
   0, 1, 171501, '07:00'),
  (171503, 97, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 7.0/24, 'F', 'ARG1A57', 'MT', 171501, 171501, 171501,
   0, 1, 171501, '07:00'),
  (171504, 97, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 8.0/24, 'A', 'ARG2B57', 'MT', 171501, 171501, 171501,
   0, 0, NULL, '08:00');

-- orders 171511 (load list 171502, the first customer), 171512 and 171513 (load list 171503, the
-- shared delivery place), delivered tomorrow at 10:30; 171514 alone on today's load list 171504,
-- which the invoicing screen lists (a transshipment master with no order of its own it does not)
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, data_entrega, sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento,
    sequencial_local_entrega, codigo_representante)
  SELECT 171510 + n, 171510 + n, 97, CASE WHEN n = 4 THEN 171501 ELSE 171500 + n END, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 10.5/24,
         CASE n WHEN 1 THEN 171502 WHEN 4 THEN 171504 ELSE 171503 END, 'F', 1, 1, n,
         CASE WHEN n IN (2, 3) THEN 171501 END, 171501
    FROM generate_series(1, 4) n;
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario,
    expedido, modo_embarque)
  SELECT p.sequencial_pedido * 10 + i, p.sequencial_pedido, 171500 + i, CASE i WHEN 1 THEN 120.5 ELSE 12 END,
         CASE i WHEN 1 THEN 120.5 ELSE 120 END, 1, CASE i WHEN 1 THEN 120.5 ELSE 12 END, CASE i WHEN 1 THEN 120.5 ELSE 12 END,
         CASE i WHEN 1 THEN 120.5 ELSE 120 END, CASE i WHEN 1 THEN 122 ELSE 125 END, CASE i WHEN 1 THEN 69.90 ELSE 15.00 END,
         1, 'P'
    FROM kovra_ven.pedido p, generate_series(1, 2) i WHERE p.sequencial_pedido BETWEEN 171511 AND 171514;
-- the picanha of each order comes from one batch of this week
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, codigo_almoxarifado, peso, quantidade, data_producao,
    data_validade, tara_total) VALUES
  (171501, 171501, 1, 361.5, 30, trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 28, 1.5);
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, codigo_almoxarifado,
    peso, id_lote_entrada, quantidade, sequencial_pedido)
  SELECT 171500 + (p.sequencial_pedido - 171510), p.sequencial_pedido * 10 + 1, 171501, 1, 120.5, 171501, 10,
         p.sequencial_pedido
    FROM kovra_ven.pedido p WHERE p.sequencial_pedido BETWEEN 171511 AND 171514;

INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, situacao, origem, data_saida, sequencial_pedido, sequencial_romaneio, valor_total, peso_bruto,
    peso_liquido, quantidade_volumes, uf, uf_dest, usuario_criacao, data_criacao, observacoes_corpo,
    observacoes_adicionais)
  SELECT p.sequencial_pedido, 97, p.sequencial_pedido - 170000, '1', trunc(oracle.sysdate()), p.codigo_cliente,
         p.sequencial_pedido, 'I', 'A', trunc(oracle.sysdate()), p.sequencial_pedido, p.sequencial_romaneio, 8602.95, 247, 240.5,
         22, 'MT', 'MT', 'FATURISTA', trunc(oracle.sysdate()) + 5.0/24, 'PRODUTO RESFRIADO', 'MANTER ENTRE -18 E -12 C'
    FROM kovra_ven.pedido p WHERE p.sequencial_pedido BETWEEN 171511 AND 171514;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_unidade_medida)
  SELECT i.sequencial_item_pedido, i.sequencial_pedido, i.sequencial_item_pedido, i.sequencial_produto, i.quantidade,
         i.peso, i.preco_unitario, round(i.quantidade * i.preco_unitario, 2), NULL
    FROM kovra_ven.item_pedido i WHERE i.sequencial_pedido BETWEEN 171511 AND 171514;
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    sequencial_nota_saida, data_emissao, valor_total)
  SELECT sequencial_nota_saida, 97, '55', 1, nota_saida, 'A', 1, sequencial_nota_saida, data_emissao, valor_total
    FROM kovra_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 171511 AND 171514;
-- its fiscal-document settings, so that "&eDoc" opens on its notes (no certificate: nothing is signed here)
INSERT INTO kovra_nfe.parametros (codigo_empresa) VALUES (97);
