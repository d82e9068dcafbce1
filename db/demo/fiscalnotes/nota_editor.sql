-- Outbound-note editor: a load list of the plant distributed by hand ('C'), invoiced into a
-- generated note with an item weighed box by box, an item by unit, a discount, its taxes
-- and titles; a product whose ICMS group holds only for another category and region; the
-- list prices; the payment conditions of the customers' credit situation.
INSERT INTO kovra_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (26001, 'DM', 'DUPLICATA MERCANTIL');
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, sequencial_especie_titulo, codigo_empenho) VALUES
  (26001, 'BOLETO BANCARIO', 'CO', 26001, '3.1.1.01');
INSERT INTO kovra_fin.representante (codigo_representante, razao_social, tipo_comissao) VALUES
  (26001, 'REPRESENTACOES CENTRO OESTE LTDA', 1);
UPDATE kovra_fin.cliente SET sequencial_situacao_cliente = 1 WHERE sequencial_situacao_cliente IS NULL;

-- The demo's list-price table (its own rows come with the hand-made notes).
INSERT INTO kovra_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES
  (23001, 1, 14.50), (23001, 2, 16.80), (23001, 3, 0)
  ON CONFLICT DO NOTHING;

INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
    romaneio_composicao, apuracao_quantidade_expedida, id_grupo_icms, peso_bruto) VALUES
  (26001, '26001', 'COSTELA BOVINA CONGELADA', NULL, 'KG', 0, 0, 26001, 1);
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, aliquota_icms,
    calcula_icmsst_retido_ant, sequencial_categoria_pedido, codigo_regiao_uf, aliquota_reducao) VALUES
  (26001, 26001, '020', '6101', 12, 0, 2, 'NE', 33.33);

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, placa_veiculo, uf_placa,
    numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, horario_saida, distribuir, observacoes) VALUES
  (26001, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 13.0/24, 'A', 'RVD2A34', 'GO', 'L-26001', 0, 1, 1, '14:00',
   'C', 'Distribuído à mão');
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, id_especie_cobranca, codigo_condicao_pagamento, expedido, ordem_carregamento,
    codigo_representante) VALUES
  (26001, 26001, 1, 1002, 1, trunc(oracle.sysdate()), 26001, 'F', 26001, 1, 1, 1, 26001);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso) VALUES
  (26001, 26001, 1, 3, 182.4), (26002, 26001, 2, 4, 120.6);

INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido, tipo_frete, frete,
    aliquota_frete, especie_volumes, marca, sequencial_transportadora, observacoes_corpo) VALUES
  (26001, 1, 1190, '1', 'NF', trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1002, 'G', 'A', 26001, 26001, 1, 'C', 0, 0,
   'CAIXAS', 'FRIGOVALE', 1, 'MERCADORIA CONFERIDA NA DOCA 2');
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
    valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida, desconto, valor_unitario_pauta,
    aliquota_icms, aliquota_reducao) VALUES
  (26001, 26001, 1, 182.4, 182.4, 18.90, 3447.36, '000', '5101', 'P', 0, 14.50, 12, 0),
  (26002, 26001, 2, 4, 120.6, 21.50, 84.28, '000', '5101', 'U', 2, 16.80, 12, 0);
-- The first item weighed box by box.
INSERT INTO kovra_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote, peso, numero_caixa,
    data_producao) VALUES
  (26001, 26001, 'L26-0001', 60.8, '0001', trunc(oracle.sysdate()) - 1),
  (26002, 26001, 'L26-0002', 61.2, '0002', trunc(oracle.sysdate()) - 1),
  (26003, 26001, 'L26-0003', 60.4, '0003', trunc(oracle.sysdate()) - 1);
INSERT INTO kovra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) VALUES
  (26001, 26001, 'PR', 25.00), (26002, 26001, 'CO', 10.00);
SELECT kovra_ven."pkg_nota_saida.tributacao"(26001);
UPDATE kovra_mat.nota_saida SET total_produtos = 3531.64, peso_liquido = 303.0, peso_bruto = 303.0,
       quantidade_volumes = 7, valor_total = 3496.64
 WHERE sequencial_nota_saida = 26001;
SELECT kovra_ven."pkg_nota_saida.gera_titulo"(26001, 26001, 26001, 1);

-- Prescriptions of the farm-supply company: an agronomist with his open ART and another
-- whose ART is closed; a fungicide prescribed for soy, a foliar fertiliser without crop; a
-- printed note of both products, and another whose fungicide was prescribed already.
UPDATE kovra_fis.empresa SET cidade = 'RIO VERDE' WHERE codigo_empresa = 3 AND cidade IS NULL;
INSERT INTO kovra_agr.agronomo (id_agronomo, nome, endereco, cpf, crea, visto) VALUES
  (26001, 'CARLOS EDUARDO MENDES', 'RUA DAS PALMEIRAS, 120 - RIO VERDE/GO', '123.456.789-09', 'CREA-GO 12345/D', 'GO-0987'),
  (26002, 'ANA PAULA RIBEIRO', 'AV. GOIAS, 45 - JATAI/GO', '987.654.321-00', 'CREA-GO 54321/D', 'GO-1234');
INSERT INTO kovra_agr.agronomo_art (id_agronomo_art, id_agronomo, numero_art, encerrado) VALUES
  (26001, 26001, 1020260001, 0), (26002, 26002, 1020250077, 1);
-- the fertiliser is sold by the can (its single unit) or in boxes of the same material
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
    quantidade_caixa, romaneio_composicao, apuracao_quantidade_expedida, id_grupo_icms) VALUES
  (26002, '26002', 'FUNGICIDA FOLIAR PROTEGE 1L', NULL, 'L', NULL, 0, 0, 1),
  (26003, '26003', 'ADUBO FOLIAR NUTRI 20L', 26003, 'L', 1, 0, 0, 1),
  (26004, '26004', 'ADUBO FOLIAR NUTRI CX 4 X 20L', 26003, 'L', 4, 0, 0, 1);
INSERT INTO kovra_agr.receituario (id_receituario, sequencial_produto, id_cultura, descricao_cultura, diagnostico,
    nome_comercial, dose, unidade_dose, unidade_medida_area, descricao_unidade_area, numero_aplicacao, formulacao,
    modalidade_aplicacao, concentracao, epoca_aplicacao, intervalo_seguranca, medida_adquirir, quantidade_caixa,
    metodo_conversao, manejo, recomendacao) VALUES
  (26001, 26002, 1, 'SOJA', 'FERRUGEM ASIATICA', 'PROTEGE 250 SC', 0.5, 'L', 'ha', 'HECTARE', 2,
   'SUSPENSAO CONCENTRADA', 'TERRESTRE', '250 G/L', 'INICIO DA FLORACAO', '30 DIAS', 'L', 1, 'M',
   'Aplicar preventivamente ao surgimento das primeiras pústulas.' || chr(10) ||
   'Não aplicar com ventos acima de 10 km/h.' || chr(10) ||
   repeat('Utilizar equipamento de proteção individual completo durante todo o manuseio. ', 4),
   'Respeitar o intervalo de reentrada de 24 horas.' || chr(10) || 'Lavar o pulverizador após o uso.');
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, placa_veiculo, uf_placa,
    numero_lacre, codigo_modalidade_frete, sequencial_transportadora, horario_saida) VALUES
  (26002, 3, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 15.0/24, 'A', 'AGR1E23', 'GO', 'L-26002', 0, 1, '15:00');
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento) VALUES
  (26002, 26002, 3, 1004, 1, trunc(oracle.sysdate()), 26002, 'F', 2, 1, 1);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, id_cultura) VALUES
  (26003, 26002, 26002, 30, 1), (26004, 26002, 26003, 5, NULL);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido, tipo_frete,
    valor_total) VALUES
  (26002, 3, 990, '1', 'NF', trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1004, 'I', 'A', 26002, 26002, 1, 'C', 2150.00),
  (26003, 3, 991, '1', 'NF', trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1004, 'I', 'A', 26002, 26002, 1, 'C', 850.00);
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
    valor_unitario, valor_total, tipo_unidade_medida, cfop) VALUES
  (26003, 26002, 26002, 20, 85.00, 1700.00, 'U', '5102'),
  (26004, 26002, 26003, 5, 90.00, 450.00, 'U', '5102'),
  (26005, 26003, 26002, 10, 85.00, 850.00, 'U', '5102');
INSERT INTO kovra_agr.emissao_receituario (id_emissao_receituario, codigo_empresa, numero_receita, id_receituario,
    id_item_saida_produto, id_agronomo_art, data_emissao) VALUES
  (26001, 3, 1, 26001, 26005, 26001, trunc(oracle.sysdate()));
