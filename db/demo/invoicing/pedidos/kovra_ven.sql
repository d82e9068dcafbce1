-- Entities: customers (1-4; 3 inactive, 4 left out of the taxpayer check), suppliers,
-- a carrier and the employees behind the demo logins.
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, cpf_cnpj, uf, e_mail, ativa, ignorar_consulta_sefaz, cep) VALUES
  (1, 1001, 'SUPERMERCADO BOA COMPRA LTDA', 'BOA COMPRA', '45.321.987/0001-84', 'SP', 'contato@boacompra.example', 1, 0, '01001-000'),
  (2, 1002, 'ATACADAO CENTRO OESTE LTDA', 'ATACADAO CO', '07.845.123/0001-72', 'GO', 'compras@atacadaoco.example', 1, 0, '75901-010'),
  (3, 1003, 'CASA DE CARNES SAO JORGE LTDA', 'SAO JORGE', '33.098.765/0001-65', 'RJ', NULL, 0, 0, NULL),
  (4, 1004, 'DISTRIBUIDORA NORTE ALIMENTOS LTDA', 'NORTE ALIMENTOS', '61.234.567/0001-17', 'PA', 'fiscal@nortealimentos.example', 1, 1, NULL),
  (5, 2001, 'AGROPECUARIA SERRA AZUL LTDA', 'SERRA AZUL', '04.252.011/0001-10', 'GO', 'vendas@serraazul.example', 1, 0, NULL),
  (6, 2002, 'POSTO E DISTRIBUIDORA RIO VERDE LTDA', 'POSTO RIO VERDE', '14.725.836/0001-68', 'GO', NULL, 1, 0, NULL),
  (7, 3001, 'TRANSPORTES RIO VERDE LTDA', 'TRANSRIOVERDE', '52.147.896/0001-30', 'GO', NULL, 1, 0, NULL),
  (10, 9001, 'ANA PAULA FERREIRA', NULL, NULL, 'GO', NULL, 1, 0, NULL),
  (11, 9002, 'CARLOS EDUARDO MENDES', NULL, NULL, 'GO', NULL, 1, 0, NULL),
  (12, 9003, 'ADMINISTRADOR KOVRA', NULL, NULL, 'GO', NULL, 1, 0, NULL);

INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT nextval('kovra_ven.sq_entidade_email'), e.id_entidade, e.tipo_mail, e.email
  FROM (VALUES
    (1, 'FI', 'financeiro@boacompra.example'),
    (1, 'FA', 'nfe@boacompra.example'),
    (1, 'CO', 'compras@boacompra.example'),
    (2, 'FI', 'contasapagar@atacadaoco.example'),
    (2, 'FI', 'tesouraria@atacadaoco.example'),
    (4, 'FA', 'fiscal@nortealimentos.example'),
    (5, 'CP', 'vendas@serraazul.example'),
    (10, 'PE', 'ana.ferreira@frigovale.example'),
    (11, 'PE', 'carlos.mendes@frigovale.example')) AS e(id_entidade, tipo_mail, email);

INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, soma_ipi_base_icms) VALUES
  (1, 'VENDA MERCADO INTERNO', 1, 0),
  (2, 'VENDA PARA USO E CONSUMO', 1, 1),
  (3, 'EXPORTAÇÃO (DESCONTINUADA)', 0, 0);

-- Sales parameters: the plant checks customers at the tax authority in the orders, load
-- lists, invoicing and registry; the branch checks nothing.
INSERT INTO kovra_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao, permite_pesagem_mult_romaneio,
    consultar_sefaz_cadastro, consultar_sefaz_pedido, consultar_sefaz_romaneio, consultar_sefaz_expedicao,
    consultar_sefaz_fat_saida, consultar_sefaz_oc_originacao, consultar_sefaz_fat_originacao) VALUES
  (1, 0, 0, 1, 1, 1, 0, 1, 0, 0),
  (2, 0, 0, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
    id_classificacao_fiscal, codigo_produto_anp, indice_mistura, romaneio_composicao, apuracao_quantidade_expedida) VALUES
  (1, '1001', 'DIANTEIRO BOVINO RESFRIADO', 101, 'KG', 2, NULL, NULL, 0, 0),
  (2, '1002', 'TRASEIRO BOVINO RESFRIADO', 102, 'KG', 2, NULL, NULL, 0, 0),
  (3, '2001', 'PICANHA BOVINA RESFRIADA', 103, 'KG', 1, NULL, NULL, 0, 1),
  (4, '2002', 'ALCATRA COMPLETA BOVINA RESFRIADA', 104, 'KG', 1, NULL, NULL, 0, 1),
  (5, '2003', 'COSTELA BOVINA RESFRIADA', 105, 'KG', 2, NULL, NULL, 0, 0),
  (6, '9001', 'OLEO DIESEL B S10', 201, 'L', 3, '820101034', 14.0000, 0, 0),
  (7, '5001', 'KIT CHURRASCO', 106, 'UN', 1, NULL, NULL, 1, 0);

-- The rear quarter yields picanha and rump; the barbecue kit is packed as its parts.
INSERT INTO kovra_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade, codigo_almoxarifado) VALUES
  (2, 3, 1, 1), (2, 4, 1, 1),
  (7, 3, 1, 2), (7, 4, 1, 2), (7, 5, 1, 2);

-- Load lists: 1001 with its child 1002 on yesterday's truck weighing, 1003 without truck.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, id_pesagem, sequencial_romaneio_mestre) VALUES
  (1001, 1, trunc(oracle.sysdate()) - 1, 1, NULL),
  (1002, 1, trunc(oracle.sysdate()) - 1, 1, 1001),
  (1003, 1, trunc(oracle.sysdate()), NULL, NULL);

-- Product current account: the entry of rear quarters of incoming note 4567, and the
-- reclassification exits of boning table 2.
INSERT INTO kovra_ven.conta_corrente_produto (sequencial_conta_corrente, codigo_empresa, sequencial_produto, codigo_almoxarifado,
    codigo_tipo_movimentacao, operacao, documento, data_movimento, quantidade, quantidade2, peso) VALUES
  (1, 1, 2, 1, 1, 'E', '4567', trunc(oracle.sysdate()) - 1, 10, 10, 812.500),
  (2, 1, 3, 1, 2, 'S', '2', trunc(oracle.sysdate()) - 1, 2, 2, 36.350),
  (3, 1, 4, 1, 2, 'S', '2', trunc(oracle.sysdate()) - 1, 1, 1, 18.200);

-- Orders of load list 1001: picanha and rump boxes taken from the rear quarters' entry
-- (a reclassification), and fore quarters from ordinary stock.
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao, sequencial_romaneio) VALUES
  (5001, 1, 1001, 1, trunc(oracle.sysdate()) - 2, 1001),
  (5002, 1, 1002, 1, trunc(oracle.sysdate()) - 1, 1001),
  (5003, 1, 1003, 2, trunc(oracle.sysdate()), 1003);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso, codigo_almoxarifado, seq_conta_corrente_entrada) VALUES
  (1, 5001, 3, 4, 81.500, 1, 1),
  (2, 5001, 1, 3, 240.000, 1, NULL),
  (3, 5002, 4, 2, 49.600, 1, 1),
  (4, 5003, 5, 5, 150.000, 1, NULL);
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, codigo_almoxarifado, peso, peso_embalagem, distribuido) VALUES
  (1, 1, 3, 1, 20.500, 0.600, 0),
  (2, 1, 3, 1, 21.000, 0.600, 0),
  (3, 1, 3, 1, 19.800, 0.600, 0),
  (4, 1, 3, 1, 20.200, 0.600, 0),
  (5, 2, 1, 1, 81.000, 0, 0),
  (6, 2, 1, 1, 79.400, 0, 0),
  (7, 2, 1, 1, 79.600, 0, 0),
  (8, 3, 4, 1, 25.000, 0.600, 0),
  (9, 3, 4, 1, 24.600, 0.600, 0);

-- Reception of incoming note 4567: picanha boxes, booked from the rear quarters bought.
INSERT INTO kovra_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
    data_recepcao, tipo_recepcao, data_encerramento, sequencial_nota_saida) VALUES
  (1, 1, 4567, '1', 2001, trunc(oracle.sysdate()) - 1, 'N', trunc(oracle.sysdate()) - 1, NULL);
INSERT INTO kovra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, codigo_almoxarifado, quantidade, peso) VALUES
  (1, 1, 3, 1, 2, 40.300);
