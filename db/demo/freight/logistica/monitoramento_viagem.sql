-- Trip monitoring: two companies that follow their trucks, each with its provider's API in
-- the integration registry and its invoiced, authorised load lists of today:
--   company 17 on the route-release provider ("P", routerelease): 170101 not sent (its route
--     RT-170101 and its two points), 170102 loading confirmed, 170103 in release, 170104
--     released, 170105 with an order lacking its route id;
--   company 71 on the trip registry ("T", tripregistry): 170201 not sent (its truck known to
--     the service, its driver and carrier not), 170202 with a delivery assistant, 170203
--     scheduled, 170204 confirmed and 170205 cancelled at the service.
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade,
    endereco, numero, bairro, cidade, cep, id_pais) VALUES
  (17, 'FRIGORIFICO SERRA AZUL LTDA', 'SERRA AZUL', '17.017.017/0001-54', '170170170', 'GO', 'FRIG',
   'RODOVIA GO-060 KM 17', '1700', 'DISTRITO INDUSTRIAL', 'TRINDADE', '75380-000', 1),
  (71, 'FRIGORIFICO CAMPO LIMPO LTDA', 'CAMPO LIMPO', '17.027.027/0001-70', '170270270', 'GO', 'FRIG',
   'AVENIDA DOS FRIGORIFICOS', '171', 'SETOR INDUSTRIAL', 'ANAPOLIS', '75110-000', 1);
INSERT INTO kovra_mat.numeracao_nfe (codigo_empresa, serie, ultimo_numero) VALUES (17, '1', 170110), (71, '1', 170210);

INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, dominio, usuario, senha) VALUES
  (170001, 'Pathfind', 'http://127.0.0.1:18096/pathfind/api/v1', 'FRIGOVALE', 'kovra.demo', '5f0c9a7e-demo-4c1b-9d2e-rota'),
  (170002, 'Trafegus', 'http://127.0.0.1:18097/trafegus/ws/rest', NULL, 'kovra.demo', 'trafegus-demo');
INSERT INTO kovra_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (170001, 170001, 'Authenticate', '/auth/token'),
  (170002, 170001, 'confirmarCarregamento', '/loading/confirm'),
  (170003, 170001, 'consultarliberacaoViagem', '/routes/:idRoute/release'),
  (170004, 170001, 'liberarViagem', '/routes/:idRoute/release'),
  (170005, 170001, 'consultaliberacaoViagem', '/routes/:idRoute/release'),
  (170006, 170001, 'reverterliberacaoViagem', '/routes/:idRoute/revert'),
  (170011, 170002, 'Authenticate', '/'),
  (170012, 170002, 'BuscarVeiculo', '/veiculo/'),
  (170013, 170002, 'EnviarVeiculo', '/veiculo'),
  (170014, 170002, 'BuscarMotorista', '/motorista/'),
  (170015, 170002, 'EnviarMotorista', '/motorista'),
  (170016, 170002, 'BuscarAjudante', '/ajudante/'),
  (170017, 170002, 'EnviarAjudante', '/ajudante'),
  (170018, 170002, 'BuscarTransportador', '/transportador/'),
  (170019, 170002, 'EnviarTransportador', '/transportador'),
  (170020, 170002, 'InserirViagem', '/viagem'),
  (170021, 170002, 'AtualizarViagem', '/viagem/:id_viagem/status'),
  (170022, 170002, 'cancelarViagem', '/viagem/:id_viagem/status');

INSERT INTO kovra_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao, versao_xml_nfe, tipo_nome_cliente,
    utiliza_monitoramento_viagem, layout_integracao, id_api_carga_pathfind, id_api_carga_trafegus, codigo_pgr_padrao) VALUES
  (17, 1, '4.00', 'R', 1, 'P', 170001, NULL, NULL),
  (71, 1, '4.00', 'R', 1, 'T', NULL, 170002, 1717);

-- the trucks, their drivers, the assistant and the carrier
INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, capacidade_carga, ativo_inativo,
    id_tipo_frota, tipo_rodado) VALUES
  (170001, 'CAMINHAO BAU FRIGORIFICO SERRA AZUL', 'FRG1P70', 'GO', 12000, 'A', 1, '01'),
  (170002, 'CAVALO MECANICO CAMPO LIMPO', 'FRG1A70', 'GO', 27000, 'A', 2, '03');
-- (the trip registry knows its people by their entity's CPF; the route-release driver needs none)
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, cpf_cnpj, uf, ativa) VALUES
  (170002, 170002, 'JOSE VIANA DA ESTRADA', 'JOSE', '170.270.270-70', 'DF', 1),
  (170003, 170003, 'MARCOS ENTREGADOR', 'MARCOS', '170.370.370-79', 'DF', 1);
INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES
  (170001, 'CARLOS ALBERTO ROTA', NULL),
  (170002, 'JOSE VIANA DA ESTRADA', 170002),
  (170003, 'MARCOS ENTREGADOR', 170003);
INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade) VALUES
  (170001, 'TRANSPORTES CAMPO LIMPO LTDA', '17.037.037/0001-97', NULL);

-- the customers the trucks deliver to
INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, nome_fantazia, uf, endereco, numero, bairro, cidade, cep, cgc,
    latitude, longitude) VALUES
  (170001, 'SUPERMERCADO ESTRELA DO CERRADO LTDA', 'ESTRELA DO CERRADO', 'GO', 'AVENIDA ANHANGUERA', '1700', 'CENTRO',
   'GOIANIA', '74043-010', '17.047.047/0001-10', '-16.6799', '-49.2550'),
  (170002, 'ACOUGUE BOI GORDO LTDA', 'BOI GORDO', 'DF', 'SCLN 317 BLOCO A', '17', 'ASA NORTE', 'BRASILIA', '70757-510',
   '17.057.057/0001-20', '-15.7801', '-47.9292');

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, placa_veiculo, uf_placa,
    numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, codigo_motorista, codigo_entregador,
    horario_saida, status_monitoramento, id_viagem_trafegus, polyline_roteirizador) VALUES
  (170101, 17, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 6.0/24, 'A', 'FRG1P70', 'GO', 'L-170101', 0, 170001, 170001, 170001, NULL, '06:00', NULL, NULL, NULL),
  (170102, 17, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 6.5/24, 'A', 'FRG1P70', 'GO', 'L-170102', 0, 170001, 170001, 170001, NULL, '06:30', '1', NULL, NULL),
  (170103, 17, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 7.0/24, 'A', 'FRG1P70', 'GO', 'L-170103', 0, 170001, 170001, 170001, NULL, '07:00', '2', NULL, NULL),
  (170104, 17, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 7.5/24, 'A', 'FRG1P70', 'GO', 'L-170104', 0, 170001, 170001, 170001, NULL, '07:30', '3', NULL, NULL),
  (170105, 17, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 8.0/24, 'A', 'FRG1P70', 'GO', 'L-170105', 0, 170001, 170001, 170001, NULL, '08:00', NULL, NULL, NULL),
  (170201, 71, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 6.0/24, 'A', 'FRG1A70', 'GO', 'L-170201', 0, 170001, 170002, 170002, NULL, '06:00', NULL, NULL, 'ngxqB~xckH_seAn{k@'),
  (170202, 71, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 6.5/24, 'A', 'FRG1A70', 'GO', 'L-170202', 0, 170001, 170002, 170002, 170003, '06:30', NULL, NULL, NULL),
  (170203, 71, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 7.0/24, 'A', 'FRG1A70', 'GO', 'L-170203', 0, 170001, 170002, 170002, NULL, '07:00', '1', 1702030, NULL),
  (170204, 71, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 7.5/24, 'A', 'FRG1A70', 'GO', 'L-170204', 0, 170001, 170002, 170002, NULL, '07:30', '2', 1702040, NULL),
  (170205, 71, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 8.0/24, 'A', 'FRG1A70', 'GO', 'L-170205', 0, 170001, 170002, 170002, NULL, '08:00', '3', 1702050, NULL);

-- one order a load list, numbered as it (170101 and 170201 a second, ten after), invoiced
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento,
    rota_monitoramento_id, rota_monitoramento_poi)
  SELECT r + 10 * (n - 1), r + 10 * (n - 1), e, 170000 + n, 1, trunc(oracle.sysdate()), r, 'F', 1, 1, n,
         CASE WHEN e = 17 AND r <> 170105 THEN 'RT-' || r END,
         CASE WHEN e = 17 AND r <> 170105 THEN 'POI-' || r || '-' || chr(64 + n) END
    FROM (VALUES (170101, 17, 2), (170102, 17, 1), (170103, 17, 1), (170104, 17, 1), (170105, 17, 1),
                 (170201, 71, 2), (170202, 71, 1), (170203, 71, 1), (170204, 71, 1), (170205, 71, 1)) v(r, e, c),
         generate_series(1, c) n;
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario, expedido)
  SELECT sequencial_pedido, sequencial_pedido, 1, 10, 800, 1, 10, 10, 800, 812, 21.50, 1
    FROM kovra_ven.pedido WHERE sequencial_romaneio BETWEEN 170101 AND 170299;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, situacao, origem, data_saida, sequencial_pedido, sequencial_romaneio, valor_total, uf, uf_dest,
    sequencial_transportadora, usuario_criacao, data_criacao)
  SELECT p.sequencial_pedido, p.codigo_empresa, p.sequencial_pedido - 170000, '1', trunc(oracle.sysdate()), p.codigo_cliente,
         p.sequencial_pedido, 'I', 'A', trunc(oracle.sysdate()), p.sequencial_pedido, p.sequencial_romaneio, 17200.00, 'GO', c.uf,
         170001, 'FATURISTA', trunc(oracle.sysdate()) + 5.0/24
    FROM kovra_ven.pedido p JOIN kovra_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
   WHERE p.sequencial_romaneio BETWEEN 170101 AND 170299;
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    sequencial_nota_saida, data_emissao, valor_total)
  SELECT sequencial_nota_saida, codigo_empresa, '55', 1, nota_saida, 'A', 1, sequencial_nota_saida, data_emissao, valor_total
    FROM kovra_mat.nota_saida WHERE sequencial_romaneio BETWEEN 170101 AND 170299;
