-- The freight bills of demo load list 1001: its trip with two closed CT-e in typing (one
-- with a freight letter, CIOT and toll voucher, one insured by the issuer at an insurer that
-- endorses through its web service), and a stand-alone CT-e of company 1. Company 1 issues
-- them itself: neither the CT-e nor the trip name an issuer entity.
INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao) VALUES
  (25001, 'UN', 'FRETE PESO'), (25002, 'UN', 'PEDAGIO');
INSERT INTO kovra_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES
  (25001, 'FRETE DE VENDA', 0), (25002, 'CONHECIMENTO MANUAL', 1);
INSERT INTO kovra_fis.seguradora (id_seguradora, nome, cnpj, utiliza_web_service, usuario_web_service,
    senha_web_service, codigo_web_service) VALUES
  (25001, 'SEGURADORA CERRADO S.A.', '33.164.021/0001-00', 1, 'frigovale', 'averba-demo', '25001');

INSERT INTO kovra_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente, data_viagem, sequencial_romaneio, placa,
    observacao) VALUES
  (25001, 1, NULL, trunc(oracle.sysdate()), 1001, 'ABC1D23', 'CARGA REFRIGERADA - MANTER A 0 GRAUS');
INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, id_cte) VALUES
  (25001, 25001, 5001, 25001), (25002, 25001, 5002, 25002);

INSERT INTO kovra_fis.cte (id_cte, codigo_empresa, id_categoria_cte, id_cte_viagem_pedido, id_emitente, serie,
    numero_documento, versao_modal, situacao, fechado, tomador_papel, remetente_id_entidade, destinatario_id_entidade,
    tomador_id_entidade, data_emissao, cfop, natureza_operacao, codigo_municipio_inicio, municipio_inicio, uf_inicio,
    codigo_municipio_fim, municipio_fim, uf_fim, observacoes_gerais, valor_prestacao_servico_total, valor_receber, icms_cst,
    icms_base, icms_aliquota, icms_valor, valor_total_carga, produto_predominante, rntrc, registro_ciot,
    sequencial_carta_frete, usuario_criacao) VALUES
  (25001, 1, 25001, 25001, NULL, 1, 25001, '4.00', 'D', 1, 0, 5, 1, NULL, oracle.sysdate(), '6353',
   'PRESTACAO DE SERVICO DE TRANSPORTE', 5218805, 'RIO VERDE', 'GO', 3550308, 'SAO PAULO', 'SP', 'ENTREGA AGENDADA',
   350.00, 350.00, '00', 350.00, 12.00, 42.00, 2350.00, 'CARNE BOVINA RESFRIADA', '12345678', '123456789012', 25001,
   'ADMIN'),
  (25002, 1, 25001, 25002, NULL, 1, 25002, '4.00', 'D', 1, 4, 5, 1, 2, oracle.sysdate(), '6353',
   'PRESTACAO DE SERVICO DE TRANSPORTE', 5218805, 'RIO VERDE', 'GO', 3550308, 'SAO PAULO', 'SP', NULL,
   280.00, 280.00, '00', 280.00, 12.00, 33.60, 1780.00, 'CARNE BOVINA RESFRIADA', '12345678', NULL, NULL, 'ADMIN'),
  (25003, 1, 25001, NULL, NULL, 1, 25003, '4.00', 'D', 1, 3, 5, 2, NULL, oracle.sysdate(), '5353',
   'PRESTACAO DE SERVICO DE TRANSPORTE', 5218805, 'RIO VERDE', 'GO', 5208707, 'GOIANIA', 'GO', NULL,
   150.00, 150.00, '00', 150.00, 12.00, 18.00, 900.00, 'CARNE BOVINA RESFRIADA', '12345678', NULL, NULL, 'ADMIN');
UPDATE kovra_fis.cte SET chave_acesso = kovra_fis.chave_acesso_cte(id_cte) WHERE id_cte BETWEEN 25001 AND 25999;

INSERT INTO kovra_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso, id_nota_fiscal) VALUES
  (25001, 25001, '55', '52261211222333000181550010000240011900639330', 24001),
  (25002, 25002, '55', '52261211222333000181550010000240021900718520', 24002);
INSERT INTO kovra_fis.cte_documento (id_cte_documento, id_cte, modelo, serie, numero, data_emissao, valor_total, cfop) VALUES
  (25003, 25003, '01', '1', '8812', trunc(oracle.sysdate()), 900.00, '5101');
INSERT INTO kovra_fis.cte_componente (id_cte_componente, id_cte, codigo_material, valor) VALUES
  (25001, 25001, 25001, 300.00), (25002, 25001, 25002, 50.00), (25003, 25002, 25001, 280.00), (25004, 25003, 25001, 150.00);
INSERT INTO kovra_fis.cte_carga (id_cte_carga, id_cte, unidade, tipo_medida, quantidade) VALUES
  (25001, 25001, '01', NULL, 640), (25002, 25002, '01', NULL, 480), (25003, 25003, '01', NULL, 300);
INSERT INTO kovra_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, numero_apolice,
    situacao_averbacao, valor_carga) VALUES
  (25001, 25002, 4, 25001, '0012345', NULL, 1780.00);
INSERT INTO kovra_fis.cte_vale_pedagio (id_cte_vale_pedagio, id_cte, cnpj_fornecedor, numero_comprovante,
    cnpj_pagamento, valor) VALUES
  (25001, 25001, '04.088.208/0001-65', '000250011', '11.222.333/0001-81', 50.00);
INSERT INTO kovra_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, tipo_rodado) VALUES
  (25001, 25001, 'ABC1D23', '03'), (25002, 25002, 'ABC1D23', '03'), (25003, 25003, 'QRS4T56', '02');
INSERT INTO kovra_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES
  (25001, 25001, 'JOAO DA SILVA', '529.982.247-25'), (25002, 25002, 'JOAO DA SILVA', '529.982.247-25'),
  (25003, 25003, 'PEDRO ALVES', '111.444.777-35');
