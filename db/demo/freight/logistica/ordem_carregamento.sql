-- Delivery orders of the agricultural company: its contact data, a carrier's
-- address, and load list 1901 with an authorised note to a farm and a denied one.
INSERT INTO kovra_ven.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('KG', 'QUILOGRAMA'), ('UN', 'UNIDADE'), ('L', 'LITRO'), ('SC', 'SACO')
ON CONFLICT DO NOTHING;
UPDATE kovra_fis.empresa SET endereco = 'AV. PRESIDENTE VARGAS', numero = '2100', telefone = '(64) 3621-4500',
    fax = '(64) 3621-4501', cidade = 'RIO VERDE' WHERE codigo_empresa = 3;
UPDATE kovra_ven.transportadora SET endereco = 'RODOVIA BR-060 KM 388', cidade = 'RIO VERDE', uf = 'GO'
 WHERE sequencial_transportadora = 1;

INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome) VALUES (19001, 'JOAO BATISTA RIBEIRO');
INSERT INTO kovra_fin.cliente (codigo_cliente, id_entidade, razao_social, uf, cgc, inscricao_estadual, endereco, numero,
    bairro, cidade, cep, telefone) VALUES
  (19001, NULL, 'JOSE CARLOS DE ALMEIDA', 'GO', '123.456.789-09', '10.555.123-4', 'RUA GOIAS', '45', 'CENTRO',
   'SANTA HELENA DE GOIAS', '75920-000', '(64) 3641-1122'),
  (19002, NULL, 'COOPERATIVA AGRICOLA DO SUDOESTE', 'GO', '07.526.557/0001-00', '10.777.888-1', 'AV. INDUSTRIAL', '900',
   'DISTRITO INDUSTRIAL', 'JATAI', '75800-000', '(64) 3632-7000');
INSERT INTO kovra_ven.propriedade_rural (id_propriedade_rural, codigo_cliente, nome, endereco, complemento, cep, cidade, uf) VALUES
  (19001, 19001, 'FAZENDA BOA ESPERANCA', 'RODOVIA GO-164 KM 32', 'ENTRADA A DIREITA APOS O POSTO, 8 KM DE TERRA',
   '75920-000', 'SANTA HELENA DE GOIAS', 'GO');

INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_liquido,
    sequencial_embalagem, quantidade_caixa, metodo_conversao) VALUES
  (19001, 7101, 'SEMENTE DE SOJA TMG 7063 IPRO', 'SC', 40, NULL, 1, 'E'),
  (19002, 7102, 'FERTILIZANTE NPK 04-14-08', 'SC', 50, 1, 2, 'C');

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao,
    placa_veiculo, uf_placa, numero_lacre, sequencial_transportadora, codigo_motorista, expedido) VALUES
  (1901, 3, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate()) - 1, 'A',
   'AGR7H21', 'GO', 'L-19011', 1, 19001, 1);
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento) VALUES
  (19010, 119010, 3, 19001, 1, trunc(oracle.sysdate()) - 2, 1901, 'F', 1, 1, 1),
  (19011, 119011, 3, 19002, 1, trunc(oracle.sysdate()) - 2, 1901, 'F', 1, 1, 2);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, preco_unitario, expedido) VALUES
  (19010, 19010, 19001, 10, 400, 1, 10, 10, 400, 185.00, 1),
  (19011, 19011, 19002, 20, 1000, 1, 20, 20, 1000, 142.50, 1);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    sequencial_romaneio, situacao, origem, data_saida, sequencial_pedido, valor_total, sequencial_transportadora,
    id_propriedade) VALUES
  (19001, 3, 19001, '1', trunc(oracle.sysdate()) - 1, 19001, 1901, 'I', 'A', trunc(oracle.sysdate()) - 1, 19010, 1850.00,
   1, 19001),
  (19002, 3, 19002, '1', trunc(oracle.sysdate()) - 1, 19002, 1901, 'G', 'A', trunc(oracle.sysdate()) - 1, 19011, 2850.00,
   1, NULL);
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total) VALUES
  (19001, 19001, 19010, 19001, 10, 400, 185.00, 1850.00),
  (19002, 19002, 19011, 19002, 20, 1000, 142.50, 2850.00);
