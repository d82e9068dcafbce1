-- The NF-e of demo load list 1001 and its child 1002, invoiced and waiting to be sent by
-- the plant's component manager: three notes in typing across the ICMS cases, one
-- referencing an authorised note, with trade-bill duplicates and the parties' addresses.
-- The carrier's invoice addresses are the tests' own: other tests count its addresses.
UPDATE kovra_fis.empresa SET logradouro = 'RODOVIA BR 060', numero_endereco = 'KM 388', bairro = 'ZONA RURAL',
       codigo_municipio = 5218805, cep = '75901-970', fone = '6436210000', crt = 3 WHERE codigo_empresa = 1;
UPDATE kovra_fis.empresa SET logradouro = 'AVENIDA FERNANDO CORREA DA COSTA', numero_endereco = '2100',
       bairro = 'BOA ESPERANCA', codigo_municipio = 5103403, cep = '78068-600', crt = 3 WHERE codigo_empresa = 2;
INSERT INTO kovra_ven.entidade_endereco (id_entidade, logradouro, numero_endereco, bairro, codigo_municipio, municipio,
    cep, inscricao_estadual) VALUES
  (1, 'AVENIDA PAULISTA', '1000', 'BELA VISTA', 3550308, 'SAO PAULO', '01310-100', '110042490114'),
  (2, 'RUA 44', '550', 'SETOR NORTE FERROVIARIO', 5208707, 'GOIANIA', '74063-300', '104567890');
UPDATE kovra_nfe.parametros SET edoc_motivos_contingencia = 'Falha de comunicação com a SEFAZ;;Serviço da SEFAZ paralisado; ',
       qtd_dias_notificacao = 30, cnpj_resp_tecnico = '11222333000181', contato_resp_tecnico = 'SUPORTE KOVRA',
       email_resp_tecnico = 'suporte@frigovale.example', fone_resp_tecnico = '6436210000',
       servidor_smtp = '127.0.0.1', porta_smtp = 18025, email_remetente = 'nfe@frigovale.example'
 WHERE codigo_empresa = 1;
INSERT INTO kovra_fis.parametro_livros (codigo_empresa, envia_grupo_cred_presumido_xml) VALUES (1, 0), (2, 0);
INSERT INTO kovra_pdv.nota_tecnica_vigencia (codigo_nota_tecnica, data_vigencia)
SELECT '2020.006', oracle.to_date('01/04/2021', 'dd/mm/yyyy')
 WHERE NOT EXISTS (SELECT 1 FROM kovra_pdv.nota_tecnica_vigencia WHERE codigo_nota_tecnica = '2020.006');

INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total, destinatario,
    natureza_operacao, id_entidade_dest, sequencial_transportadora, modalidade_frete, quantidade_volumes,
    especie_volumes, peso_liquido, peso_bruto, informacoes_complementares, id_modelo_documento_efd) VALUES
  (24001, 1, '55', 1, 24001, 'D', 1, 1, 'S', 24001, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 2350.00,
   'SUPERMERCADO BOA COMPRA LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 1, 0, 12, 'CAIXA', 362.000, 370.500,
   'ROMANEIO 1001 - PEDIDO 5001', 55),
  (24002, 1, '55', 1, 24002, 'D', 1, 1, 'S', 24002, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1780.00,
   'ATACADAO CENTRO OESTE LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 2, 1, 0, 6, 'CAIXA', 180.000, 184.200,
   'ROMANEIO 1001 - PEDIDO 5002', 55),
  (24003, 1, '55', 1, 24003, 'D', 1, 1, 'S', 24003, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 600.00,
   'ATACADAO CENTRO OESTE LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 2, 1, 0, 2, 'CAIXA', 49.600, 50.800,
   'ROMANEIO 1002', 55);
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
 WHERE id_nota_fiscal BETWEEN 24001 AND 24003;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, sequencial_romaneio, sequencial_pedido, situacao, valor_total) VALUES
  (24001, 1, 24001, '1', trunc(oracle.sysdate()), 1001, 24001, 1001, 5001, 'G', 2350.00),
  (24002, 1, 24002, '1', trunc(oracle.sysdate()), 1002, 24002, 1001, 5002, 'G', 1780.00),
  (24003, 1, 24003, '1', trunc(oracle.sysdate()), 1002, 24003, 1002, NULL, 'G', 600.00);

INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm,
    cfop, unidade, quantidade, valor_unitario, valor_total, pedido_cliente, item_pedido_cliente, cst_icms, modalidade_bc,
    reducao_bc, base_icms, aliquota_icms, valor_icms, percentual_diferimento, valor_icms_operacao, valor_icms_diferido,
    base_icms_st_retido, aliquota_st, valor_icms_substituto, valor_icms_st_retido, valor_icms_desonerado,
    motivo_desoneracao, cst_pis, aliquota_pis, valor_pis, cst_cofins, aliquota_cofins, valor_cofins) VALUES
  -- interstate sale: taxed, ST already retained, exempt
  (2400101, 24001, 1, '1003', 'PICANHA BOVINA RESFRIADA', '02013000', '6101', 'KG', 81.5000, 20.0000000000, 1630.00,
   '5001', 1, '000', 3, NULL, 1630.00, 12.0000, 195.60, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   '01', 1.6500, 26.90, '01', 7.6000, 123.88),
  (2400102, 24001, 2, '1001', 'DIANTEIRO BOVINO RESFRIADO', '02012020', '6403', 'KG', 240.0000, 2.5000000000, 600.00,
   '5001', 2, '060', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 600.00, 17.0000, 102.00, 30.00, NULL, NULL,
   '01', 1.6500, 9.90, '01', 7.6000, 45.60),
  (2400103, 24001, 3, '9001', 'ETIQUETAS DE RASTREABILIDADE', '48211000', '6949', 'UN', 40.5000, 2.9629629630, 120.00,
   NULL, NULL, '041', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   '07', NULL, NULL, '07', NULL, NULL),
  -- sale inside the state: reduced base, deferral, others
  (2400201, 24002, 1, '1004', 'ALCATRA BOVINA RESFRIADA', '02013000', '5101', 'KG', 49.6000, 20.1612903226, 1000.00,
   '5002', 1, '020', 3, 41.6667, 583.33, 17.0000, 99.17, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 70.83, 9,
   '01', 1.6500, 16.50, '01', 7.6000, 76.00),
  (2400202, 24002, 2, '1005', 'COSTELA BOVINA RESFRIADA', '02012090', '5101', 'KG', 80.0000, 7.5000000000, 600.00,
   '5002', 2, '051', 3, NULL, 600.00, 17.0000, 0.00, 100.0000, 102.00, 102.00, NULL, NULL, NULL, NULL, NULL, NULL,
   '01', 1.6500, 9.90, '01', 7.6000, 45.60),
  (2400203, 24002, 3, '1006', 'SEBO BOVINO', '15021019', '5101', 'KG', 50.4000, 3.5714285714, 180.00,
   '5002', 3, '090', 3, NULL, 0.00, 0.0000, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   '01', 1.6500, 2.97, '01', 7.6000, 13.68),
  (2400301, 24003, 1, '1004', 'ALCATRA BOVINA RESFRIADA', '02013000', '5101', 'KG', 30.0000, 20.0000000000, 600.00,
   NULL, NULL, '000', 3, NULL, 600.00, 17.0000, 102.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   '01', 1.6500, 9.90, '01', 7.6000, 45.60);

-- Note 24002 completes the authorised demo note 1234.
INSERT INTO kovra_nfe.nota_fiscal_referencia (id_nota_fiscal, origem, chave_acesso)
SELECT 24002, 'SD', chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 1;
INSERT INTO kovra_nfe.nota_fiscal_obs_contribuinte (id_nota_fiscal, campo, texto) VALUES
  (24001, 'Romaneio', '1001'), (24002, 'Romaneio', '1001'), (24003, 'Romaneio', '1002');
INSERT INTO kovra_nfe.nota_fiscal_pagamento (id_nota_fiscal, indicador, tpag, valor) VALUES
  (24001, 1, '15', 2350.00), (24002, 1, '15', 1780.00), (24003, 0, '90', 0.00);

-- Duplicates of a trade bill (no bank slip) of the first two notes.
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
    data_emissao, data_vencimento, valor, id_especie_cobranca, sequencial_nota_saida) VALUES
  (24001, 1, '24001', 1, 1001, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 28, 1175.00, NULL, 24001),
  (24002, 1, '24001', 2, 1001, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 56, 1175.00, NULL, 24001),
  (24003, 1, '24002', 1, 1002, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 30, 1780.00, NULL, 24002);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (24001, 24001), (24002, 24001), (24003, 24002);

-- Cattle purchase order 24001 of the plant: the incoming note of the purchase and the
-- note returning part of it, both still in typing.
INSERT INTO kovra_ven.entidade_endereco (id_entidade, logradouro, numero_endereco, bairro, codigo_municipio, municipio,
    cep, inscricao_estadual) VALUES
  (5, 'FAZENDA SERRA AZUL', 'SN', 'ZONA RURAL', 5218805, 'RIO VERDE', '75909-899', '106789012');
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total, destinatario,
    natureza_operacao, id_entidade_dest, modalidade_frete, id_modelo_documento_efd) VALUES
  (24011, 1, '55', 1, 24011, 'D', 1, 0, 'FE', 24011, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 9600.00,
   'AGROPECUARIA SERRA AZUL LTDA', 'COMPRA DE GADO PARA ABATE', 5, 9, 55),
  (24012, 1, '55', 1, 24012, 'D', 1, 1, 'S', 24012, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 960.00,
   'AGROPECUARIA SERRA AZUL LTDA', 'DEVOLUCAO DE COMPRA DE GADO', 5, 9, 55);
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal), finalidade = 4
 WHERE id_nota_fiscal = 24012;
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
 WHERE id_nota_fiscal = 24011;
INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm,
    cfop, unidade, quantidade, valor_unitario, valor_total, cst_icms, cst_pis, cst_cofins) VALUES
  (2401101, 24011, 1, '7001', 'BOVINO MACHO PARA ABATE', '01022990', '1101', 'CB', 10.0000, 960.0000000000, 9600.00,
   '041', '07', '07'),
  (2401201, 24012, 1, '7001', 'BOVINO MACHO PARA ABATE', '01022990', '5201', 'CB', 1.0000, 960.0000000000, 960.00,
   '041', '07', '07');
INSERT INTO kovra_nfe.nota_fiscal_referencia (id_nota_fiscal, origem, chave_acesso)
SELECT 24012, 'DV', chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 24011;
INSERT INTO kovra_nfe.nota_fiscal_pagamento (id_nota_fiscal, indicador, tpag, valor) VALUES
  (24011, 0, '90', 0.00), (24012, 0, '90', 0.00);
INSERT INTO kovra_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, encerrado, seq_nota_saida_devolucao) VALUES
  (24001, 24001, 1, 1, 24012);
INSERT INTO kovra_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (24001, 24011, 'P');

-- Load list 1001 as the invoicing screen lists it invoiced ("F") today: its orders
-- invoiced with their quantities, the list on the carrier of its notes, not cancelled.
UPDATE kovra_ven.romaneio SET data = trunc(oracle.sysdate()) + 13.0/24, situacao = 'A', codigo_modalidade_frete = 0,
       sequencial_transportadora = 1, placa_veiculo = 'RVD2A34', uf_placa = 'GO', numero_lacre = 'L-10011'
 WHERE sequencial_romaneio IN (1001, 1002);
-- Its notes are charged by trade bill: no bank slip to make after the send.
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (24010, 'DUPLICATA', 'CA');
UPDATE kovra_ven.pedido SET situacao = 'F', id_especie_cobranca = 24010 WHERE sequencial_pedido IN (5001, 5002);
UPDATE kovra_fin.titulo_receber SET id_especie_cobranca = 24010 WHERE sequencial_titulo_receber BETWEEN 24001 AND 24003;
UPDATE kovra_ven.item_pedido SET quantidade_faturar = quantidade, quantidade_expedido = quantidade, quantidade_peso = peso,
       expedido = 1
 WHERE sequencial_pedido IN (5001, 5002);
UPDATE kovra_mat.nota_saida SET data_saida = trunc(oracle.sysdate()), id_especie_cobranca = 24010 WHERE sequencial_nota_saida BETWEEN 24001 AND 24003;
