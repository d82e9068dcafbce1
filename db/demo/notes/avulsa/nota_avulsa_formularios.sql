-- Stand-alone notes for the customers' pre-printed forms (191000-191999), ready for printing
-- ('G'), each with its receivable titles "0-k" that the first print renumbers; in series 2,
-- so that the numbers the screens take for series 1 stay as they were:
--   191101, 191102  Vantero's group form (company 1, SIF 1234): a rural property, freight CIF;
--   191103          company 15, which prints no inspection line;
--   191201          Zalvento (company 4): five titles, long descriptions, an ICMS row, SIF;
--   191301          Mirocca (company 5): freight paid by the customer;
--   191401          Pelmora (company 2): six flowing titles, a KG item and a service;
--   191105          a note already printed ("I");
--   191501          Teluma (company 3): two products, a service of 161 characters with income
--                   tax withheld and one without, four titles;
--   191601          Mirabeno (company 6): KG and boxed items, a body observation of 300 characters
--                   with line breaks, the carrier's CNPJ stored without punctuation.
-- The plants and companies of these forms.
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade, sif)
VALUES (4, 'VANTERO ALIMENTOS LTDA - PLANTA ZALVENTO', 'VANTERO ZALVENTO', '33.444.555/0001-81', '104455667', 'GO', 'FRIG', '2110'),
       (5, 'VANTERO ALIMENTOS LTDA - PLANTA MIROCCA', 'VANTERO MIROCCA', '33.444.555/0002-62', '104455668', 'GO', 'FRIG', '2111'),
       (15, 'VANTERO COMERCIO LTDA', 'VANTERO COMERCIO', '33.444.555/0003-43', '104455670', 'GO', 'COME', '2112');
UPDATE kovra_fis.classificacao_fiscal SET codigo_classificacao = id_classificacao_fiscal::text
 WHERE codigo_classificacao IS NULL;
-- Company 6 is the outbound forms' chemical-products company; its stand-alone notes take its SIF.
UPDATE kovra_fis.empresa SET sif = '3055' WHERE codigo_empresa = 6;
INSERT INTO kovra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (15, 1500);

-- The customer of these notes is the demo's Atacadao (1002), as its entity stands (no street
-- address): other screens count and list the demo's entities and customers in their order.
INSERT INTO kovra_pec.propriedade_rural (id_propriedade_rural, nome, descricao, inscricao_produtor, endereco, numero, cep,
  id_entidade) VALUES
  (191001, 'FAZENDA SAO BENTO', 'FAZENDA SAO BENTO', '11.222.3334-5', 'RODOVIA GO 174', 'KM 12', '75900-000', 2);
INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, inscricao_estadual, endereco, cidade, uf,
  id_entidade)
VALUES (191001, 'TRANSPORTADORA CERRADO FRIO LTDA', '07.526.557/0001-00', '105566778', 'AVENIDA DAS NACOES 900',
        'RIO VERDE', 'GO', NULL),
       (191002, 'TRANSPORTES MIRABENO LTDA', '07526557000100', '105566779', 'RUA DO COMERCIO 45', 'RIO VERDE', 'GO', NULL);


INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_categoria_pedido, valor_total, total_produtos, frete, tipo_frete,
  despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
  placa_veiculo, id_propriedade_rural, observacoes_corpo, observacoes_adicionais) VALUES
  (191101, 1, 1240, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 2450.00, 2400.00, 50.00, 'C',
   0, 0, 12, 'CAIXAS', 262.40, 240.00, 191001, 'KVR-1A23', 191001, 'PEDIDO DO PRODUTOR 77/2026.',
   'MERCADORIA ENTREGUE NA PROPRIEDADE RURAL DO DESTINATARIO.'),
  (191102, 1, 1241, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1200.00, 1200.00, 0, 'F',
   0, 0, 4, 'CAIXAS', 128.00, 120.00, NULL, NULL, NULL, NULL, NULL),
  (191103, 15, 1501, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 600.00, 600.00, 0, 'F',
   0, 0, 2, 'CAIXAS', 62.00, 60.00, NULL, NULL, NULL, NULL, NULL),
  (191105, 1, 1238, '2', 'NF', DATE '2026-12-17', DATE '2026-12-17', 1002, 'I', 'M', 90001, 300.00, 300.00, 0, 'F',
   0, 0, 1, 'CAIXA', 31.00, 30.00, NULL, NULL, NULL, NULL, NULL),
  (191201, 4, 7001, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 5000.00, 5000.00, 80.00, 'C',
   15.50, 0, 20, 'CAIXAS', 530.00, 500.00, 191001, 'KVR-4B56', NULL,
   'ENTREGA EM DUAS ETAPAS CONFORME COMBINADO COM O COMPRADOR.',
   'PRODUTO MANTIDO SOB REFRIGERACAO ENTRE 0 E 4 GRAUS. TRANSPORTE EM VEICULO FRIGORIFICADO COM TERMOGRAFO.'),
  (191301, 5, 8001, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 3120.00, 3000.00, 120.00, 'F',
   0, 0, 10, 'CAIXAS', 320.00, 300.00, NULL, NULL, NULL, NULL, 'EXPORTACAO - DESPACHO ADUANEIRO EM SANTOS.'),
  (191401, 2, 5002, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1800.00, 1800.00, 30.00, 'C',
   0, 0, 6, 'CAIXAS', 160.00, 150.00, 191001, 'KVR-2C34', NULL, 'CONFORME PEDIDO 5002 DO CLIENTE.', NULL),
  (191501, 3, 301, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 2750.00, 1500.00, 0, 'F',
   0, 0, 3, 'CAIXAS', 80.00, 75.00, NULL, NULL, NULL, 'SERVICOS PRESTADOS NA UNIDADE DO CLIENTE.',
   'ISS CONFORME LEI COMPLEMENTAR 116/2003.'),
  (191601, 6, 601, '2', 'NF', DATE '2026-12-18', DATE '2026-12-18', 1002, 'G', 'M', 90001, 1450.00, 1450.00, 25.00, 'F',
   0, 0, 8, 'CAIXAS', 130.00, 125.00, 191002, 'KVR-6D78', NULL,
   rpad('CARGA CONFERIDA NA EXPEDICAO.' || chr(13) || chr(10) || 'LACRE 0091 E 0092.' || chr(13) || chr(10)
        || 'TEMPERATURA NA SAIDA 2 GRAUS. ', 300, 'OBSERVACAO '),
   'RECEBIMENTO DE SEGUNDA A SEXTA DAS 7 AS 17 HORAS.');

INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao,
  codigo_situacao_tributaria, icms, ipi) VALUES
  (191101, 191101, 1001, 'KG', 120, 120, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1200.00, 5101, '000', 12, 0),
  (191102, 191101, 2001, 'KG', 120, 120, 'PICANHA BOVINA RESFRIADA', 10.00, 1200.00, 5101, '000', 12, 0),
  (191103, 191102, 1002, 'KG', 120, 120, 'TRASEIRO BOVINO RESFRIADO', 10.00, 1200.00, 5101, '000', 12, 0),
  (191104, 191103, 1001, 'KG', 60, 60, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 600.00, 5101, '000', 12, 0),
  (191105, 191105, 1001, 'KG', 30, 30, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 300.00, 5101, '000', 12, 0),
  (191201, 191201, 1001, 'KG', 250, 250,
   'DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO EM CAIXAS DE PAPELAO DE 25 KG', 10.00, 2500.00, 5101, '000', 12, 0),
  (191202, 191201, 2002, 'KG', 250, 250,
   rpad('ALCATRA COMPLETA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS, PADRAO EXPORTACAO, CLASSIFICACAO '
        || 'TIPO A DE ACORDO COM O SISTEMA BRASILEIRO DE CLASSIFICACAO DE CARCACAS, ETIQUETADA', 230, '.'),
   10.00, 2500.00, 5101, '000', 12, 0),
  (191301, 191301, 1001, 'KG', 300, 300, 'DIANTEIRO BOVINO CONGELADO PARA EXPORTACAO', 10.00, 3000.00, 7101, '041', 0, 0),
  (191401, 191401, 2003, 'KG', 150, 150, 'COSTELA BOVINA RESFRIADA EM PECAS', 10.00, 1500.00, 5101, '000', 12, 0),
  (191402, 191401, 0, '0', 0, NULL, 'SERVICO DE CORTE ESPECIAL', 0, 300.00, 5101, '000', 0, 0),
  (191601, 191601, 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5101, '000', 12, 0),
  (191602, 191601, 2301, 'CX', 15, 150, 'MIUDOS BOVINOS CONGELADOS EM CAIXAS DE 10 KG', 30.00, 450.00, 5101, '000', 12, 0);
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao,
  codigo_situacao_tributaria, icms, ipi, irrf, iss) VALUES
  (191501, 191501, 'P', 1001, 'KG', 50, 50, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 500.00, 5101, '000', 12, 0, 0, 0),
  (191502, 191501, 'P', 2001, 'KG', 50, 50, 'PICANHA BOVINA RESFRIADA', 20.00, 1000.00, 5101, '000', 12, 0, 0, 0),
  (191503, 191501, 'S', 901, 'HR', 10, NULL,
   rpad('DESOSSA TERCEIRIZADA DE DIANTEIRO BOVINO EM SALA CLIMATIZADA COM EMBALAGEM A VACUO, ROTULAGEM E CONTROLE '
        || 'DE TEMPERATURA', 161, '.'), 100.00, 1000.00, 5933, '000', 0, 0, 1.5, 5),
  (191504, 191501, 'S', 902, 'HR', 5, NULL, 'LIMPEZA DA SALA DE CORTES', 50.00, 250.00, 5933, '000', 0, 0, 0, 5);
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota,
  imposto_debitado, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, observacao)
VALUES (191101, 0, 'ICMS', 2400.00, 12, 288.00, 191101, 1, 1, 5101, NULL),
       (191102, 0, 'ICMS', 1200.00, 12, 144.00, 191102, 1, 1, 5101, NULL),
       (191201, 0, 'ICMS', 5000.00, 12, 600.00, 191201, 1, 1, 5101, 'REGIME ESPECIAL CARNES'),
       (191401, 0, 'ICMS', 1500.00, 12, 180.00, 191401, 1, 1, 5101, NULL),
       (191501, 0, 'ICMS', 1500.00, 12, 180.00, 191501, 1, 1, 5101, NULL),
       (191502, 0, 'ISS', 1250.00, 5, 62.50, 191501, 11, 1, 5933, NULL),
       (191601, 0, 'ICMS', 1450.00, 12, 174.00, 191601, 1, 1, 5101, NULL);

INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida)
  SELECT b + p, e, '0-' || p, p, c, DATE '2026-12-18', DATE '2026-12-18' + 14 * p, round(v / k, 2), 191000 + n
    FROM (VALUES (101, 1, 1002, 2450.00, 2, 191900), (102, 1, 1002, 1200.00, 1, 191910),
                 (201, 4, 1002, 5000.00, 5, 191920), (301, 5, 1002, 3120.00, 4, 191930),
                 (401, 2, 1002, 1800.00, 6, 191940), (501, 3, 1002, 2750.00, 5, 191950),
                 (601, 6, 1002, 1450.00, 2, 191960)) t(n, e, c, v, k, b),
         generate_series(1, k) p;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT sequencial_titulo_receber, sequencial_nota_saida FROM kovra_fin.titulo_receber
   WHERE sequencial_nota_saida BETWEEN 191000 AND 191999;
