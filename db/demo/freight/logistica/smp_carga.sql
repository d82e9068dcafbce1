-- The cargo-risk SMP: company 82 (RIO VERDE) on layout "A", its API in the integration
-- registry with the "SMP" resource (cargorisk), the distribution operation type's code at the
-- service, a tractor with its tracker, and its invoiced, authorised load lists of today:
--   172001 without SMP: the tractor and two trailers, a driver, three destinations (one abroad);
--   172002 with SMP 172002 of this year, which the service has approved;
--   172003 without SMP, whose driver has no document: the service refuses it;
--   172004 without SMP, whose only destination is abroad.
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade,
    endereco, numero, bairro, cidade, cep, id_pais) VALUES
  (82, 'FRIGORIFICO RIO VERDE LTDA', 'RIO VERDE', '17.207.272/0001-60', '172072720', 'GO', 'FRIG',
   'RODOVIA BR-060 KM 172', '1720', 'DISTRITO AGROINDUSTRIAL', 'RIO VERDE', '75901-970', 1);
INSERT INTO kovra_mat.numeracao_nfe (codigo_empresa, serie, ultimo_numero) VALUES (82, '1', 172010);

INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, dominio, usuario, senha, token) VALUES
  (172000, 'ApisulLog', 'http://127.0.0.1:18178/ApisulLog.Integracao.SMP.svc', NULL, 'kovra.demo', 'apisul-demo',
   '172172');
INSERT INTO kovra_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (172000, 172000, 'SMP', NULL);

INSERT INTO kovra_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao, versao_xml_nfe, tipo_nome_cliente,
    utiliza_monitoramento_viagem, layout_integracao, id_api_apisul, cnpj_embarcador_apisullog) VALUES
  (82, 1, '4.00', 'R', 1, 'A', 172000, '17.207.272/0001-60');

-- the list of operation types is the administrator's: the distribution one has its code at the service
UPDATE kovra_ven.tipo_operacao_transp SET codigo_integracao_apisullog = 7 WHERE id_tipo_operacao_transp = 1;

-- the tractor (its trailers travel as the load list's plates), the carrier and the drivers:
-- the first is the trip registry's driver (his entity carries his CPF), the second has none
INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, capacidade_carga, ativo_inativo,
    id_tipo_frota, rastreador, id_fabricante, id_tipo_comunicacao) VALUES
  (172001, 'CAVALO MECANICO RIO VERDE', 'RVA1B72', 'GO', 30000, 'A', 2, 'SAT-172001', 12, 1);
INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade) VALUES
  (172001, 'TRANSPORTES RIO VERDE LTDA', '17.217.217/0001-50', NULL);
INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES
  (172001, 'JOSE VIANA DA ESTRADA', 170002),
  (172002, 'PEDRO SEM DOCUMENTO', NULL);

INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, nome_fantazia, uf, endereco, numero, bairro, cidade, cep, cgc,
    latitude, longitude) VALUES
  (172001, 'AÇOUGUE SÃO JOÃO DO CERRADO LTDA', 'SAO JOAO', 'GO', 'AVENIDA PRESIDENTE VARGAS', '1172', 'CENTRO',
   'RIO VERDE', '75901-010', '17.227.227/0001-77', '-17.7923', '-50.9192'),
  (172002, 'IMPORTADORA DEL PLATA S.A.', 'DEL PLATA', 'EX', 'AVENIDA CORRIENTES', '1720', NULL, 'BUENOS AIRES', NULL,
   NULL, NULL, NULL),
  (172003, 'MERCADO PAO DOURADO LTDA', 'PAO DOURADO', 'DF', 'SCLS 402 BLOCO C', '17', 'ASA SUL', 'BRASILIA',
   '70236-530', '17.237.237/0001-93', '-15.8114', '-47.8889');

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo,
    placa_carreta, placa_carreta2, uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
    codigo_veiculo, codigo_motorista, horario_saida, observacoes, id_tipo_operacao_transp, status_monitoramento,
    id_integracao_apisul) VALUES
  (172001, 82, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 6.0/24, trunc(oracle.sysdate()), 'A', 'RVA-1B72',
   'RVC 2D72', 'RVC-3E72', 'GO', 'L-172001', 0, 172001, 172001, 172001, '06:00', 'CARGA RESFRIADA', 1, NULL, NULL),
  (172002, 82, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 6.5/24, trunc(oracle.sysdate()), 'A', 'RVA-1B72',
   NULL, NULL, 'GO', 'L-172002', 0, 172001, 172001, 172001, '06:30', NULL, 1, '7',
   '172002/' || to_char(oracle.sysdate(), 'YYYY')),
  (172003, 82, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 7.0/24, trunc(oracle.sysdate()), 'A', 'RVA-1B72',
   NULL, NULL, 'GO', 'L-172003', 0, 172001, 172001, 172002, '07:00', NULL, 1, NULL, NULL),
  (172004, 82, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 7.5/24, trunc(oracle.sysdate()), 'A', 'RVA-1B72',
   NULL, NULL, 'GO', 'L-172004', 0, 172001, 172001, 172001, '07:30', NULL, 1, NULL, NULL);

-- orders numbered as their load list (172001 three, ten apart), loaded in that order, invoiced
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento)
  SELECT r + 10 * (n - 1), r + 10 * (n - 1), 82, CASE WHEN r = 172004 THEN 172002 ELSE 172000 + n END, 1,
         trunc(oracle.sysdate()), r, 'F', 1, 1, n
    FROM (VALUES (172001, 3), (172002, 1), (172003, 1), (172004, 1)) v(r, c), generate_series(1, c) n;
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario, expedido)
  SELECT sequencial_pedido, sequencial_pedido, 1, 10, 800, 1, 10, 10, 800, 812, 21.50, 1
    FROM kovra_ven.pedido WHERE sequencial_romaneio BETWEEN 172001 AND 172004;
-- the first destination's notes add up to 1234,56
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, situacao, origem, data_saida, sequencial_pedido, sequencial_romaneio, valor_total, uf, uf_dest,
    sequencial_transportadora, usuario_criacao, data_criacao)
  SELECT p.sequencial_pedido, 82, p.sequencial_pedido - 172000, '1', trunc(oracle.sysdate()), p.codigo_cliente,
         p.sequencial_pedido, 'I', 'A', trunc(oracle.sysdate()), p.sequencial_pedido, p.sequencial_romaneio,
         CASE WHEN p.codigo_cliente = 172001 THEN 1234.56 ELSE 17200.00 END, 'GO', c.uf,
         172001, 'FATURISTA', trunc(oracle.sysdate()) + 5.0/24
    FROM kovra_ven.pedido p JOIN kovra_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
   WHERE p.sequencial_romaneio BETWEEN 172001 AND 172004;
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    sequencial_nota_saida, data_emissao, valor_total)
  SELECT sequencial_nota_saida, codigo_empresa, '55', 1, nota_saida, 'A', 1, sequencial_nota_saida, data_emissao, valor_total
    FROM kovra_mat.nota_saida WHERE sequencial_romaneio BETWEEN 172001 AND 172004;
