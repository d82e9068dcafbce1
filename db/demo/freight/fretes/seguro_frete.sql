-- Freight letters of the document manager: trip 32400 of company 1, subcontracted to
-- TRANSPORTES RIO VERDE, with three closed CT-e that carry a letter: 32400 authorised and
-- registered at the CIOT, 32401 authorised without CIOT, 32402 still in typing (skipped
-- with its warning). Driver and vehicles with their documents and makes.
INSERT INTO kovra_fis.marca_bem (id_marca_bem, descricao) VALUES (32400, 'VOLVO'), (32401, 'RANDON');
INSERT INTO kovra_fis.bem (id_bem, descricao, id_marca_bem) VALUES
  (32400, 'CAVALO MECANICO VOLVO FH 540', 32400), (32401, 'SEMIRREBOQUE FRIGORIFICO RANDON', 32401);
INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, ativo_inativo, id_bem,
    cidade_placa) VALUES
  (32400, 'CAVALO MECANICO FH 540 6X4', 'CFR3A24', 'GO', 'A', 32400, 'RIO VERDE'),
  (32401, 'SEMIRREBOQUE FRIGORIFICO 3 EIXOS', 'CFR4B24', 'GO', 'A', 32401, 'RIO VERDE'),
  (32402, 'DOLLY DE ACOPLAMENTO PARA BITREM FRIGORIFICO', 'CFR5C24', 'MT', 'A', NULL, 'RONDONOPOLIS');
INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome, id_entidade, rg, cnh, validade_cnh, pis) VALUES
  (32400, 'MARCOS ANTONIO PEREIRA', 11, '4.512.778 SSP/GO', '05128834410', to_date('30/06/2028', 'DD/MM/YYYY'),
   '120.54789.32-1');

INSERT INTO kovra_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente, data_viagem, sequencial_romaneio, placa,
    observacao, subcontratacao, subcontratado_id_entidade, veiculo1_codigo, veiculo2_codigo, veiculo3_codigo) VALUES
  (32400, 1, NULL, trunc(oracle.sysdate()), NULL, 'CFR3A24', 'FRETE SUBCONTRATADO', 1, 7, 32400, 32401, 32402);
INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, id_cte, registro_ciot,
    valor_seguro_carta_frete, valor_pedagio_carta_frete, valor_inss, valor_sest_senat, valor_irrf) VALUES
  (32400, 32400, NULL, 32400, '987654321098', 35.00, 120.00, 88.00, 9.90, 15.00),
  (32401, 32400, NULL, 32401, NULL, NULL, 60.00, NULL, NULL, NULL),
  (32402, 32400, NULL, 32402, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO kovra_fis.cte (id_cte, codigo_empresa, id_categoria_cte, id_cte_viagem_pedido, id_emitente, serie,
    numero_documento, versao_modal, situacao, fechado, forma_emissao, tomador_papel, remetente_id_entidade,
    expedidor_id_entidade, recebedor_id_entidade, destinatario_id_entidade, tomador_id_entidade, data_emissao, cfop,
    natureza_operacao, codigo_municipio_inicio, municipio_inicio, uf_inicio, codigo_municipio_fim, municipio_fim, uf_fim,
    valor_prestacao_servico_total, valor_receber, icms_cst, icms_base, icms_aliquota, icms_valor, valor_total_carga,
    produto_predominante, rntrc, sequencial_carta_frete, subcontratado_adiantamento, usuario_criacao) VALUES
  (32400, 1, 25001, 32400, NULL, 1, 32400, '4.00', 'A', 1, 1, 0, 5, 5, 2, 1, NULL, oracle.sysdate(), '6353',
   'PRESTACAO DE SERVICO DE TRANSPORTE', 5218805, 'RIO VERDE', 'GO', 3550308, 'SAO PAULO', 'SP',
   2400.00, 2400.00, '00', 2400.00, 12.00, 288.00, 98500.00, 'CARNE BOVINA RESFRIADA', '12345678', 32400, 800.00,
   'ADMIN'),
  (32401, 1, 25001, 32401, NULL, 1, 32401, '4.00', 'A', 1, 1, 3, 5, NULL, NULL, 2, NULL, oracle.sysdate(), '5353',
   'PRESTACAO DE SERVICO DE TRANSPORTE', 5218805, 'RIO VERDE', 'GO', 5208707, 'GOIANIA', 'GO',
   900.00, 900.00, '00', 900.00, 12.00, 108.00, 41200.00, 'CARNE SUINA RESFRIADA', '12345678', 32401, 300.00, 'ADMIN'),
  (32402, 1, 25001, 32402, NULL, 1, 32402, '4.00', 'D', 1, 1, 0, 5, NULL, NULL, 1, NULL, oracle.sysdate(), '6353',
   'PRESTACAO DE SERVICO DE TRANSPORTE', 5218805, 'RIO VERDE', 'GO', 3550308, 'SAO PAULO', 'SP',
   700.00, 700.00, '00', 700.00, 12.00, 84.00, 21000.00, 'MIUDOS BOVINOS CONGELADOS', '12345678', 32402, NULL,
   'ADMIN');
UPDATE kovra_fis.cte SET chave_acesso = kovra_fis.chave_acesso_cte(id_cte), data_autorizacao = oracle.sysdate(),
       numero_protocolo = '15226' || lpad(id_cte::text, 10, '0')
 WHERE id_cte BETWEEN 32400 AND 32402;

INSERT INTO kovra_fis.cte_carta_frete (id_cte_carta_frete, id_cte, id_entidade_subcontratado, subcontratado_frota_propria,
    valor_frete, valor_adiantamento, valor_pedagio, data_emissao, total_subcontratacao, valor_subcontratacao,
    quantidade_entregue, percentual_tolerancia, tipo_tolerancia, outros_descontos) VALUES
  (32400, 32400, 7, 0, 2000.00, 800.00, 120.00, trunc(oracle.sysdate()), 2000.00, 2000.00, 24600.000, 0.25,
   'EXCEDENTE', 45.00),
  (32401, 32401, 7, 0, 750.00, 300.00, 60.00, trunc(oracle.sysdate()), 750.00, 750.00, 11800.000, 0.50, 'TOTAL', NULL),
  (32402, 32402, 7, 0, 600.00, NULL, NULL, trunc(oracle.sysdate()), 600.00, 600.00, NULL, NULL, NULL, NULL);

INSERT INTO kovra_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso, numero, id_nota_fiscal) VALUES
  (32400, 32400, '55', '52261211222333000181550010000324001000324005', NULL, NULL),
  (32401, 32400, '55', NULL, '32411', NULL),
  (32402, 32401, '55', '52261211222333000181550010000324021000324021', NULL, NULL),
  (32403, 32402, '55', '52261211222333000181550010000324031000324037', NULL, NULL);
INSERT INTO kovra_fis.cte_carga (id_cte_carga, id_cte, unidade, tipo_medida, quantidade) VALUES
  (32400, 32400, '01', 'PESO BRUTO', 24650), (32401, 32401, '01', 'PESO BRUTO', 11850),
  (32402, 32402, '01', 'PESO BRUTO', 7000);
INSERT INTO kovra_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf, codigo_funcionario) VALUES
  (32400, 32400, 'MARCOS ANTONIO PEREIRA', '286.255.878-87', 32400),
  (32401, 32401, 'MARCOS ANTONIO PEREIRA', '286.255.878-87', 32400),
  (32402, 32402, 'MARCOS ANTONIO PEREIRA', '286.255.878-87', 32400);
INSERT INTO kovra_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, tipo_rodado) VALUES
  (32400, 32400, 'CFR3A24', '03'), (32401, 32401, 'CFR3A24', '03'), (32402, 32402, 'CFR3A24', '03');
