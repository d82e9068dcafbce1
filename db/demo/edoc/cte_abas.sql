-- The CT-e and trip tabs' demo: trip 30200 of company 1 with a layout 4.00 and a layout 3.00
-- CT-e in typing, and a stand-alone CT-e typed by hand for the CT-e tab.
INSERT INTO kovra_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente, data_viagem, sequencial_romaneio, placa,
    observacao) VALUES
  (30200, 1, NULL, trunc(oracle.sysdate()), NULL, 'DEF2G34', 'ENTREGA EM DUAS PRACAS');
INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, id_cte) VALUES
  (30200, 30200, NULL, 30200), (30201, 30200, NULL, 30201);

INSERT INTO kovra_fis.cte (id_cte, codigo_empresa, id_categoria_cte, id_cte_viagem_pedido, id_emitente, serie,
    numero_documento, versao_modal, situacao, fechado, tomador_papel, remetente_id_entidade, destinatario_id_entidade,
    tomador_id_entidade, data_emissao, cfop, natureza_operacao, codigo_municipio_inicio, municipio_inicio, uf_inicio,
    codigo_municipio_fim, municipio_fim, uf_fim, observacoes_gerais, valor_prestacao_servico_total, valor_receber, icms_cst,
    icms_base, icms_aliquota, icms_valor, valor_total_carga, produto_predominante, rntrc, registro_ciot, mrodo_lotacao,
    forma_pagamento, usuario_criacao) VALUES
  (30200, 1, 25001, 30200, NULL, 1, 30200, '4.00', 'D', 1, 0, 5, 1, NULL, oracle.sysdate(), '6353',
   'PRESTACAO DE SERVICO DE TRANSPORTE', 5218805, 'RIO VERDE', 'GO', 3550308, 'SAO PAULO', 'SP', 'ENTREGA AGENDADA',
   420.00, 420.00, '00', 420.00, 12.00, 50.40, 3100.00, 'CARNE BOVINA RESFRIADA', '12345678', '223456789012', 1, 0,
   'ADMIN'),
  (30201, 1, 25001, 30201, NULL, 1, 30201, '3.00', 'D', 1, 4, 5, 1, 2, oracle.sysdate(), '6353',
   'PRESTACAO DE SERVICO DE TRANSPORTE', 5218805, 'RIO VERDE', 'GO', 3550308, 'SAO PAULO', 'SP', NULL,
   260.00, 260.00, '00', 260.00, 12.00, 31.20, 1650.00, 'CARNE SUINA RESFRIADA', '12345678', NULL, 0, 1, 'ADMIN'),
  (30202, 1, 25001, NULL, NULL, 1, 30202, '4.00', 'D', 1, 3, 5, 2, NULL, oracle.sysdate(), '5353',
   'PRESTACAO DE SERVICO DE TRANSPORTE', 5218805, 'RIO VERDE', 'GO', 5208707, 'GOIANIA', 'GO', 'CONHECIMENTO AVULSO',
   180.00, 180.00, '00', 180.00, 12.00, 21.60, 1100.00, 'MIUDOS BOVINOS CONGELADOS', '12345678', NULL, 0, 0, 'ADMIN');
UPDATE kovra_fis.cte SET chave_acesso = kovra_fis.chave_acesso_cte(id_cte) WHERE id_cte BETWEEN 30200 AND 30299;

INSERT INTO kovra_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso, id_nota_fiscal) VALUES
  (30200, 30200, '55', '52261211222333000181550010000302001000302006', NULL);
INSERT INTO kovra_fis.cte_documento (id_cte_documento, id_cte, modelo, serie, numero, data_emissao, valor_total, cfop) VALUES
  (30201, 30201, '01', '1', '9120', trunc(oracle.sysdate()), 1650.00, '6101'),
  (30202, 30202, '01', '2', '4471', trunc(oracle.sysdate()), 1100.00, '5101');
INSERT INTO kovra_fis.cte_componente (id_cte_componente, id_cte, codigo_material, valor) VALUES
  (30200, 30200, 25001, 380.00), (30201, 30200, 25002, 40.00), (30202, 30201, 25001, 260.00),
  (30203, 30202, 25001, 180.00);
INSERT INTO kovra_fis.cte_carga (id_cte_carga, id_cte, unidade, tipo_medida, quantidade) VALUES
  (30200, 30200, '01', NULL, 12400), (30201, 30201, '01', NULL, 6500), (30202, 30202, '03', NULL, 220);
INSERT INTO kovra_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, numero_apolice,
    numero_averbacao, situacao_averbacao, valor_carga) VALUES
  (30200, 30200, 4, 25001, '0012345', '06513102200000000001', 'A', 3100.00);
INSERT INTO kovra_fis.cte_vale_pedagio (id_cte_vale_pedagio, id_cte, cnpj_fornecedor, numero_comprovante,
    cnpj_pagamento, valor) VALUES
  (30200, 30200, '04.088.208/0001-65', '000302001', '11.222.333/0001-81', 40.00);
INSERT INTO kovra_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, tipo_rodado) VALUES
  (30200, 30200, 'DEF2G34', '03'), (30201, 30200, 'HIJ5K67', '00'), (30202, 30201, 'DEF2G34', '03'),
  (30203, 30202, 'LMN8O90', '02');
INSERT INTO kovra_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES
  (30200, 30200, 'CARLOS PEREIRA', '390.533.447-05'), (30201, 30201, 'CARLOS PEREIRA', '390.533.447-05'),
  (30202, 30202, 'ANTONIO SOUZA', '111.444.777-35');
