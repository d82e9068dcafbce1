-- What the item screen reserves and ties an item to: the sausage boxes (product 72002) on
-- pallets of company 1's warehouse 91001 - free ones in the sale chamber, one still
-- incubating, one pallet in the separation chamber, one held by a separation, one box
-- reserved by an item of order 5001; a quarantine chamber not for sale; a sales order
-- covering the sausage; the markets of a carcass; an export category with indirect export
-- and two notes bought for export (CFOP 1501 and 2501) of the loin; a composed barbecue kit;
-- the sausage's quota of region 70002; the clerk sees the expedition criteria.

UPDATE kovra_rh.funcionario SET visualiza_criterio_expedicao = 1 WHERE username = 'FATURISTA';
UPDATE kovra_ven.produto SET tempo_incubacao = 12 WHERE sequencial_produto = 72002;

INSERT INTO kovra_mat.camara (id_camara, codigo_camara, descricao, codigo_almoxarifado, nao_disponivel_venda) VALUES
  (72001, 1, 'CAMARA 01 - RESFRIADOS', 91001, 0),
  (72002, 2, 'CAMARA 02 - SEPARACAO', 91001, 0),
  (72003, 3, 'CAMARA 03 - QUARENTENA', 91001, 1);
UPDATE kovra_ven.parametros SET id_camara_separacao = 72002 WHERE codigo_empresa = 1;
INSERT INTO kovra_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, id_camara, descricao) VALUES
  (72001, 91001, 72001, 'RUA A-01'), (72002, 91001, 72001, 'RUA A-02'),
  (72003, 91001, 72002, 'RUA S-01'), (72004, 91001, 72003, 'RUA Q-01');
INSERT INTO kovra_pcp.pallet (id_pallet, codigo_pallet, situacao, id_endereco_almoxarifado) VALUES
  (72001, 'PLT-72001', 'C', 72001), (72002, 'PLT-72002', 'I', 72002), (72003, 'PLT-72003', 'C', 72003),
  (72004, 'PLT-72004', 'C', 72001), (72005, 'PLT-72005', 'C', 72004);
-- pallet 72001: four boxes (one reserved by order 5001), 72002: five boxes (one incubating),
-- 72003 separation chamber, 72004 held by a separation, 72005 quarantine
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, codigo_almoxarifado, peso, numero_caixa, id_pallet,
    data_producao, data_validade, quantidade) VALUES
  (720101, 72002, 91001, 5.02, '7201201', 72001, trunc(oracle.sysdate()) - 3, trunc(oracle.sysdate()) + 40, 1),
  (720102, 72002, 91001, 4.98, '7201202', 72001, trunc(oracle.sysdate()) - 3, trunc(oracle.sysdate()) + 40, 1),
  (720103, 72002, 91001, 5.01, '7201203', 72001, trunc(oracle.sysdate()) - 3, trunc(oracle.sysdate()) + 40, 1),
  (720104, 72002, 91001, 5.00, '7201204', 72001, trunc(oracle.sysdate()) - 3, trunc(oracle.sysdate()) + 40, 1),
  (720201, 72002, 91001, 5.03, '7202101', 72002, trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 41, 1),
  (720202, 72002, 91001, 4.97, '7202102', 72002, trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 41, 1),
  (720203, 72002, 91001, 5.00, '7202103', 72002, trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 41, 1),
  (720204, 72002, 91001, 5.05, '7202104', 72002, trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) + 41, 1),
  (720205, 72002, 91001, 5.00, '7202105', 72002, oracle.sysdate(), trunc(oracle.sysdate()) + 43, 1),
  (720301, 72002, 91001, 5.00, '7203101', 72003, trunc(oracle.sysdate()) - 4, trunc(oracle.sysdate()) + 39, 1),
  (720401, 72002, 91001, 5.00, '7204101', 72004, trunc(oracle.sysdate()) - 4, trunc(oracle.sysdate()) + 39, 1),
  (720501, 72002, 91001, 5.00, '7205101', 72005, trunc(oracle.sysdate()) - 4, trunc(oracle.sysdate()) + 39, 1);
INSERT INTO kovra_ven.lote_separacao_ocorrencia (id_lote_separacao_ocorrencia, id_pallet, data_ocorrencia) VALUES
  (72001, 72004, trunc(oracle.sysdate()) - 1);
INSERT INTO kovra_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada, data_reserva, usuario_reserva) VALUES
  (1, 720104, trunc(oracle.sysdate()) - 1, 'SUPERVISOR');

INSERT INTO kovra_ven.ordem_venda (id_ordem_venda, descricao) VALUES (72001, 'CONTRATO REDE SUL 2026');
INSERT INTO kovra_ven.ordem_venda_item (id_ordem_venda, sequencial_produto) VALUES (72001, 72002);
INSERT INTO kovra_pec.destino_abate (id_destino_abate, descricao, sigla, ativo) VALUES
  (72001, 'MERCADO INTERNO', 'MI', 1), (72002, 'UNIAO EUROPEIA', 'UE', 1), (72003, 'RUSSIA', 'RU', 0);

INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, sub_operacao,
    venda_exportacao_indireta) VALUES (72001, 'EXPORTACAO INDIRETA', 1, 'EXP', 1);
INSERT INTO kovra_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, "default")
  VALUES (72001, 26001, 0);
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (72001, 'FRIGORIFICO PARCEIRO LTDA')
  ON CONFLICT (codigo_fornecedor) DO NOTHING;
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero) VALUES
  (72001, 1, '55', 1, 72001), (72002, 1, '55', 1, 72002);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
    data_emissao, data_entrada, especie, id_nota_fiscal) VALUES
  (72001, 1, 72001, '1', 72001, trunc(oracle.sysdate()) - 20, trunc(oracle.sysdate()) - 19, 'NFE', 72001),
  (72002, 1, 72002, '1', 72001, trunc(oracle.sysdate()) - 10, trunc(oracle.sysdate()) - 9, 'NFE', 72002);
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
    unidade_entrada, codigo_natureza_operacao) VALUES
  (72001, 72001, 72001, 1000, 'KG', 1501), (72002, 72002, 72001, 800, 'KG', 2501);

INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, tipo_material) VALUES
  (72007, 'UN', 'KIT CHURRASCO', 'P');
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
    peso_liquido, quantidade_embalagem, tipo_classificacao, sequencial_linha, tipo_unidade_expedicao,
    forma_expedicao_padrao) VALUES
  (72007, 72007, 'KIT CHURRASCO 3 LINGUICAS + CONTRAFILE', 72007, 'UN', 45, 1, 'CSO', 72001, 'U', 'B');
INSERT INTO kovra_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES
  (72007, 72002, 3), (72007, 72001, 1);
INSERT INTO kovra_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_maximo) VALUES
  (23001, 72007, 199.0000, 0, 0);

INSERT INTO kovra_ven.cota_produto (id_cota_produto, codigo_empresa, sequencial_produto, sequencial_regiao_venda,
    data_inicial, data_final, quantidade) VALUES
  (72001, 1, 72002, 70002, trunc(oracle.sysdate()) - 5, trunc(oracle.sysdate()) + 25, 60);
