-- Load-list freight. Company 1 calculates its freight automatically from the carriers'
-- price tables, company 3 has it typed per kg (with the ICMS retention of interstate
-- orders), company 2 counts pallets per order. Carrier 1 is paid by a destination table
-- whose sectors carry every kind of price item; carrier 21002 by km-band tariffs.
--   2100 (company 1): loaded, its freight to calculate and close before the seal;
--   2101 (company 3): typed freight, interstate orders, a container with its own freight;
--   2102 (company 2): pallets of boneless batches, a bone-in only order;
--   2103 (company 1): carrier 21002, km-band tariff.
UPDATE kovra_ven.parametros SET calcula_frete_automatico = 1 WHERE codigo_empresa = 1;
UPDATE kovra_ven.parametros SET calcula_frete_automatico = 0, retencao_icms_frete = 1, retencao_icms_frete_aliquota = 12,
       retencao_icms_frete_cfop = 6352 WHERE codigo_empresa = 3;
UPDATE kovra_ven.parametros SET ativar_controle_pallet = 1 WHERE codigo_empresa = 2;
UPDATE kovra_rh.funcionario SET permite_fechamento_frete_venda = 1 WHERE username IN ('FATURISTA', 'SUPERVISOR', 'KOVRA');
UPDATE kovra_fro.tipo_frota SET capacidade_kg = CASE id_tipo_frota WHEN 1 THEN 12000 ELSE 27000 END WHERE id_tipo_frota IN (1, 2);
UPDATE kovra_fin.cliente SET cidade = CASE codigo_cliente WHEN 1001 THEN 'SAO PAULO' WHEN 1002 THEN 'GOIANIA'
       WHEN 1003 THEN 'RIO DE JANEIRO' ELSE 'BELEM' END WHERE codigo_cliente BETWEEN 1001 AND 1004;

INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade) VALUES
  (21002, 'RODOVIARIO CERRADO TRANSPORTES LTDA', '07.526.557/0001-00', 7);

INSERT INTO kovra_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao, distancia_km) VALUES
  (21001, 21001, 'GOIANIA - CENTRO', 35),
  (21002, 21002, 'ANAPOLIS', 60),
  (21003, 21003, 'BRASILIA', 210),
  (21004, 21004, 'RIO VERDE', 230),
  (21005, 21005, 'CALDAS NOVAS', 170),
  (21006, 21006, 'TRINDADE', 40);
UPDATE kovra_fin.cliente SET id_setor_entrega = 21001 WHERE codigo_cliente IN (1001, 1002);

INSERT INTO kovra_fro.tipo_despesa (id_tipo_despesa, descricao) VALUES (21001, 'FRETE SOBRE VENDAS');

INSERT INTO kovra_ven.preco_frete_destino (id_preco_frete_destino, descricao, tipo_calculo_frete) VALUES
  (21001, 'GOIAS - DESTINOS', 0),
  (21002, 'TARIFA POR KM', 1);
INSERT INTO kovra_ven.preco_frete_destino_item (id_preco_frete_destino_item, id_preco_frete_destino, id_setor_entrega, tipo_valor) VALUES
  (21001, 21001, 21001, 'P'),
  (21002, 21001, 21002, 'F'),
  (21003, 21001, 21003, 'C'),
  (21004, 21001, 21004, 'K'),
  (21005, 21001, 21005, 'M'),
  (21006, 21001, 21006, 'FB'),
  (21007, 21002, NULL, 'V');
INSERT INTO kovra_ven.preco_frete_destino_frota (id_preco_frete_destino_frota, id_preco_frete_destino_item, id_tipo_frota, valor, peso_maximo) VALUES
  (21001, 21001, 1, 0.35, NULL), (21002, 21001, 2, 0.28, NULL),
  (21003, 21002, 1, 1500, NULL), (21004, 21002, 2, 2400, NULL),
  (21005, 21003, 1, 1800, 8000),
  (21006, 21004, 1, 0, NULL),
  (21007, 21005, 1, 4.2, NULL),
  (21008, 21006, 1, 1300, 2000),
  (21009, 21007, 2, 0, NULL), (21010, 21007, 1, 0, NULL);
INSERT INTO kovra_ven.preco_frete_faixa_km (id_preco_frete_faixa_km, id_preco_frete_destino_frota, faixa_km_inicial, faixa_km_final,
    fator, tipo, valor_bonus_km, valor_bonus_km_peso, valor_tarifa, valor_km) VALUES
  (21001, 21001, 0, 50, 1, 'R', 0, 0, NULL, NULL),
  (21002, 21005, 0, 150, 1, 'C', 2.5, 0.8, NULL, NULL),
  (21003, 21007, 0, 500, 1.1, 'R', 0, 0, NULL, NULL),
  (21004, 21008, 0, 100, 1, 'C', 3, 1.2, NULL, NULL),
  (21005, 21009, 0, 100, NULL, NULL, NULL, NULL, 900, 4.5),
  (21006, 21009, 100.01, 300, NULL, NULL, NULL, NULL, 1650, 4.2),
  (21007, 21010, 0, 300, NULL, NULL, NULL, NULL, 700, 3);
INSERT INTO kovra_ven.preco_frete_faixa_kg (id_preco_frete_faixa_kg, id_preco_frete_destino_frota, peso_inicial, peso_final, valor) VALUES
  (21001, 21006, 0, 5000, 0.40), (21002, 21006, 5000.001, 12000, 0.33);

INSERT INTO kovra_ven.calculo_frete (id_calculo_frete, descricao, id_preco_frete_destino, id_tipo_despesa, valor_entrega,
    quantidade_entrega, utiliza_despesas_pedagio, utiliza_despesas_seguro, utiliza_despesas_descarga, utiliza_despesas_adicionais,
    valor_pedagio, valor_seguro, valor_despesas_adicionais, permite_alterar_pedagio, permite_alterar_seguro, permite_alterar_descarga,
    permite_alterar_desp_adicio, valor_descarga_tonelada, desconsiderar_capacidade) VALUES
  (21001, 'DISTRIBUICAO GOIAS', 21001, 21001, 25000, 1, 1, 1, 1, 0, 85, 40, 0, 1, 0, 1, 0, 12, 0),
  (21002, 'TARIFA RODOVIARIA', 21002, 21001, 0, 0, 1, 0, 0, 1, 120, 0, 30, 1, 0, 0, 1, 0, 0);
INSERT INTO kovra_ven.transportadora_frete_venda (id_transportadora_frete_venda, sequencial_transportadora, codigo_empresa,
    id_calculo_frete, id_calculo_transbordo) VALUES
  (21001, 1, 1, 21001, 21001),
  (21002, 21002, 1, 21002, 21002),
  (21003, 1, 3, 21001, 21001);

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo, uf_placa,
    numero_lacre, codigo_modalidade_frete, frete, sequencial_transportadora, codigo_veiculo, horario_saida, id_setor_entrega,
    codigo_setor_entrega, pagar_entrega, observacoes) VALUES
  (2100, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 8.0/24, trunc(oracle.sysdate()) + 1, 'A', 'RVD2A34', 'GO',
   NULL, 0, 'E', 1, 1, '08:00', 21001, 21001, 1, 'Frete a calcular'),
  (2101, 3, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 9.0/24, trunc(oracle.sysdate()) + 1, 'A', 'RVD5B67', 'GO',
   NULL, 0, 'E', 1, 2, '09:00', 21001, 21001, 0, 'Frete digitado'),
  (2102, 2, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 10.0/24, trunc(oracle.sysdate()) + 1, 'A', 'RVD2A34', 'MT',
   NULL, 1, 'E', 1, 1, '10:00', NULL, NULL, 0, 'Controle de pallets'),
  (2103, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 11.0/24, trunc(oracle.sysdate()) + 1, 'A', 'RVD5B67', 'GO',
   NULL, 0, 'E', 21002, 2, '11:00', 21003, 21003, 0, 'Tarifa por km');
UPDATE kovra_ven.romaneio SET valor_frete_tabela = 0.20 WHERE sequencial_romaneio = 2101;

INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento, cobrar_frete_venda, despesa_adicional) VALUES
  (21001, 121001, 1, 1001, 1, trunc(oracle.sysdate()), 2100, 'A', 1, 1, 1, 1, 0),
  (21002, 121002, 1, 1002, 1, trunc(oracle.sysdate()), 2100, 'A', 1, 1, 2, 0, 0),
  (21003, 121003, 3, 1001, 1, trunc(oracle.sysdate()), 2101, 'A', 1, 1, 1, 1, 0),
  (21004, 121004, 3, 1003, 1, trunc(oracle.sysdate()), 2101, 'A', 1, 1, 2, 1, 25),
  (21005, 121005, 3, 1002, 1, trunc(oracle.sysdate()), 2101, 'A', 1, 1, 3, 0, 0),
  (21006, 121006, 2, 1002, 1, trunc(oracle.sysdate()), 2102, 'A', 1, 1, 1, 0, 0),
  (21007, 121007, 2, 1003, 1, trunc(oracle.sysdate()), 2102, 'A', 1, 1, 2, 0, 0),
  (21008, 121008, 2, 1001, 1, trunc(oracle.sysdate()), 2102, 'A', 1, 1, 3, 0, 0),
  (21009, 121009, 1, 1002, 1, trunc(oracle.sysdate()), 2103, 'A', 1, 1, 1, 0, 0);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_original, peso,
    codigo_almoxarifado, preco_unitario, valor_unitario, expedido, modo_embarque, cancelado, tipo_unidade_medida, quantidade_faturar,
    quantidade_expedido, quantidade_peso, quantidade_peso_bruto) VALUES
  (21001, 21001, 3, 500, 500, 500, 1, 39.90, 39.90, 1, 'L', 0, 'P', 500, 25, 500, 520),
  (21002, 21002, 4, 800, 800, 800, 1, 42.00, 42.00, 1, 'L', 0, 'P', 800, 40, 800, 830),
  (21003, 21002, 1, 1200, 1200, 1200, 1, 21.50, 21.50, 1, 'L', 0, 'P', 1200, 15, 1200, 1250),
  (21004, 21003, 3, 1400, 1400, 1400, 1, 39.90, 39.90, 1, 'L', 0, 'P', 1400, 70, 1400, 1450),
  (21005, 21004, 4, 2000, 2000, 2000, 1, 42.00, 42.00, 1, 'L', 0, 'P', 2000, 100, 2000, 2080),
  (21006, 21005, 1, 3000, 3000, 3000, 1, 21.50, 21.50, 1, 'L', 0, 'P', 3000, 38, 3000, 3120),
  (21007, 21006, 3, 300, 300, 300, 1, 39.90, 39.90, 1, 'L', 0, 'P', 300, 15, 300, 315),
  (21008, 21006, 4, 200, 200, 200, 1, 42.00, 42.00, 1, 'L', 0, 'P', 200, 10, 200, 210),
  (21009, 21007, 1, 800, 800, 800, 1, 21.50, 21.50, 1, 'L', 0, 'P', 800, 10, 800, 830),
  (21010, 21008, 4, 100, 100, 100, 1, 42.00, 42.00, 1, 'L', 0, 'P', 100, 5, 100, 105),
  (21011, 21009, 3, 6000, 6000, 6000, 1, 39.90, 39.90, 1, 'L', 0, 'P', 6000, 300, 6000, 6250);

INSERT INTO kovra_ven.container (sequencial_container, id_container, sequencial_pedido, numero_container, valor_frete) VALUES
  (21001, 21001, 21003, 'MSCU2101001', 1500);

-- Boxes of the pallet load list, already out of stock: order 21006 on two expedition
-- pallets, 21008 on one; 21007 carries bone-in meat only.
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_almoxarifado, peso, id_pallet_expedicao) VALUES
  (21001, NULL, 3, NULL, 20, 21001), (21002, NULL, 3, NULL, 20, 21001), (21003, NULL, 4, NULL, 20, 21002),
  (21004, NULL, 1, NULL, 80, 21003), (21005, NULL, 4, NULL, 20, 21004);
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, codigo_almoxarifado, peso,
    peso_embalagem, sequencial_pedido, id_lote_entrada, quantidade) VALUES
  (21001, 21007, 3, NULL, 20, 1.5, 21006, 21001, 1), (21002, 21007, 3, NULL, 20, 1.5, 21006, 21002, 1),
  (21003, 21008, 4, NULL, 20, 1.5, 21006, 21003, 1), (21004, 21009, 1, NULL, 80, 1.5, 21007, 21004, 1),
  (21005, 21010, 4, NULL, 20, 1.5, 21008, 21005, 1);

UPDATE kovra.config_kovra SET mascara_cnpj = '99.999.999/9999-99;0;_';

-- The export warehouses' administrators (entities 1001 to 1003) as suppliers of their
-- return notes.
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade)
SELECT e.codigo_entidade, e.id_entidade FROM kovra_ven.entidade e WHERE e.codigo_entidade IN (1001, 1002, 1003)
ON CONFLICT DO NOTHING;
