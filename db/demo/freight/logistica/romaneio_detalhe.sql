-- Load-list detail: tomorrow's load list 2020 is still being loaded, its items go on the
-- truck without a reader and wait for their weights. Its three customers show the credit
-- rules: 1001 near its credit limit, 1002 with a limit per day, 1004 a branch whose head
-- office (1003) carries the limit. The truck was weighed the day before.
-- Brazil's code is the dialling code, as the invoicing screen's "<Todas>" row carries it.
UPDATE kovra_fis.pais SET codigo_pais = 55 WHERE id_pais = 1;
UPDATE kovra_ven.parametros SET utiliza_controle_csn = 1 WHERE codigo_empresa = 1;
UPDATE kovra_ven.categoria_pedido SET bloqueio_por_limite = 1, tolerancia = 0 WHERE sequencial_categoria_pedido = 1;

INSERT INTO kovra_ven.embalagem (sequencial_embalagem, descricao, peso) VALUES (1, 'CAIXA PAPELAO 20KG', 1.5);
UPDATE kovra_ven.produto SET sequencial_embalagem = 1, codigo_unidade_peso = 'KG',
       peso_liquido = CASE sequencial_produto WHEN 1 THEN 80 WHEN 2 THEN 82 ELSE 20 END
 WHERE sequencial_produto BETWEEN 1 AND 5;

INSERT INTO kovra_fin.situacao_cliente (id_situacao_cliente, descricao) VALUES (1, 'ATIVO'), (2, 'EM ANALISE');
UPDATE kovra_fin.cliente SET cgc = '61.585.865/0001-51', bloqueio_limite = 1, limite_credito = 22300,
       tipo_limite_pedido = 'P', limite_pedido = 0, id_situacao_cliente = 1, tipo_pessoa = 'J', inscricao_estadual = '110.042.490.114'
 WHERE codigo_cliente = 1001;
UPDATE kovra_fin.cliente SET cgc = '02.916.265/0001-60', bloqueio_limite = 1, limite_credito = 50000,
       tipo_limite_pedido = 'D', limite_pedido = 3000, id_situacao_cliente = 1, tipo_pessoa = 'J', inscricao_estadual = '10.123.456-7'
 WHERE codigo_cliente = 1002;
UPDATE kovra_fin.cliente SET cgc = '33.000.167/0001-01', bloqueio_limite = 1, limite_credito = 20000, limite_pedido = 10000,
       id_situacao_cliente = 1, tipo_pessoa = 'J'
 WHERE codigo_cliente = 1003;
UPDATE kovra_fin.cliente SET cgc = '33.000.167/0002-84', cgc_matriz = '33.000.167/0001-01', bloqueio_limite = 1,
       limite_credito = 20000, limite_pedido = 4000, id_situacao_cliente = 2, tipo_pessoa = 'J'
 WHERE codigo_cliente = 1004;

INSERT INTO kovra_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, placa, tara, peso_bruto, cancelado, peso_liquido, codigo_veiculo, data_tara)
VALUES (52, 1, 1, trunc(oracle.sysdate()), 'RVD5B67', 14000, 15420, 0, 1420, 2, trunc(oracle.sysdate()) + 6.0/24);

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo, uf_placa,
    numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, horario_saida, observacoes) VALUES
  (2020, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 7.0/24, trunc(oracle.sysdate()) + 1, 'A', 'RVD5B67', 'GO',
   NULL, 1, 1, 2, '07:00', 'Carregamento sem leitor');
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento) VALUES
  (6030, 16030, 1, 1001, 1, trunc(oracle.sysdate()), 2020, 'A', 1, 0, 1),
  (6031, 16031, 1, 1002, 1, trunc(oracle.sysdate()), 2020, 'A', 1, 0, 2),
  (6032, 16032, 1, 1004, 1, trunc(oracle.sysdate()), 2020, 'A', 1, 0, 3);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_original, peso,
    codigo_almoxarifado, preco_unitario, valor_unitario, expedido, modo_embarque, cancelado) VALUES
  (630, 6030, 1, 100, 100, 100, 1, 21.50, 21.50, 0, 'B', 0),
  (631, 6031, 3, 60, 60, 60, 1, 39.90, 39.90, 0, 'B', 0),
  (632, 6031, 4, 40, 40, 40, 1, 42.00, 42.00, 0, 'B', 0),
  (633, 6032, 5, 120, 120, 120, 1, 28.40, 28.40, 0, 'B', 0);
UPDATE kovra_ven.item_pedido SET tipo_unidade_medida = 'P', quantidade_faturar = quantidade WHERE sequencial_item_pedido BETWEEN 630 AND 633;

INSERT INTO kovra_ven.romaneio_certificado (id_romaneio_certificado, sequencial_romaneio, certificado_sanitario_nacional) VALUES
  (nextval('kovra_ven.sq_romaneio_certificado'), 2007, 'CSN-2026-000417');
