-- Correction letters and NF-e events of the fiscal-note browser's notes (81000-81999): the
-- recipients of the authorised notes (one with an e-mail address for the invoices, one with
-- none), each company's note with letters (one e-mailed, one not: the red row), the
-- cancellation events of the cancelled notes, and where the event query reads the server.

-- The customers' own entities at the head offices the state's registry knows: customer
-- 22001's takes its invoices at an address of its own, customer 22003's has none.
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, cpf_cnpj, uf, ativa, cep)
VALUES (80001, 22001, 'CASA DE CARNES HABILITADA LTDA', 'HABILITADA', '11.444.777/0001-61', 'GO', 1, '75900-000'),
       (80003, 22003, 'ATACADO FILIAIS LTDA', 'FILIAIS', '33.222.111/0001-00', 'GO', 1, '75900-000');
INSERT INTO kovra_ven.entidade_endereco (id_entidade, logradouro, numero_endereco, bairro, codigo_municipio, municipio,
    cep, inscricao_estadual)
VALUES (80001, 'RUA DAS CARNES', '120', 'CENTRO', 5218805, 'RIO VERDE', '75900-000', '101112223'),
       (80003, 'AVENIDA PRESIDENTE VARGAS', '300', 'CENTRO', 5218805, 'RIO VERDE', '75900-000', '103334442');
INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (80001, 80001, 'FA', 'nfe@habilitada.example'), (80002, 80001, 'CO', 'compras@habilitada.example');
UPDATE kovra_fin.cliente SET id_entidade = CASE codigo_cliente WHEN 22001 THEN 80001 ELSE 80003 END
 WHERE codigo_cliente IN (22001, 22003);

-- The documents as the letter and event screens read them: the recipient, the note's own
-- customer (a note of no customer goes to entity 3, which has no address for invoices); a note
-- in typing or still being processed has no authorisation date.
UPDATE kovra_nfe.nota_fiscal n
   SET tipo_documento = 1, especie = 'NFE', data_saida_entrada = n.data_emissao,
       data_autorizacao = CASE WHEN n.situacao IN ('D', 'P') THEN NULL ELSE n.data_criacao END,
       id_entidade_dest = coalesce((SELECT c.id_entidade FROM kovra_fin.cliente c WHERE c.codigo_cliente = ns.codigo_cliente), 3)
  FROM kovra_mat.nota_saida ns
 WHERE ns.id_nota_fiscal = n.id_nota_fiscal AND n.id_nota_fiscal BETWEEN 80000 AND 80999;
-- Note 8003, still in typing, with its one item, so that it can be sent as it stands.
UPDATE kovra_nfe.nota_fiscal SET id_entidade_dest = 80003, destinatario = 'ATACADO FILIAIS LTDA',
       natureza_operacao = 'VENDA DE PRODUCAO DO ESTABELECIMENTO', origem = 'S', modalidade_frete = 9
 WHERE id_nota_fiscal = 80003;
INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm,
    cfop, unidade, quantidade, valor_unitario, valor_total, cst_icms, modalidade_bc, base_icms, aliquota_icms, valor_icms,
    cst_pis, aliquota_pis, valor_pis, cst_cofins, aliquota_cofins, valor_cofins)
VALUES (8000301, 80003, 1, '1003', 'PICANHA BOVINA RESFRIADA', '02013000', '5101', 'KG', 4.7750, 20.0000000000, 95.50,
        '000', 3, 95.50, 12.0000, 11.46, '01', 1.6500, 1.58, '01', 7.6000, 7.26);

UPDATE kovra_nfe.nota_fiscal SET numero_protocolo_cancelamento = '1522600' || numero || '9',
       data_cancelamento = data_criacao + 1.0/24, usuario_cancelamento = 'FATURISTA'
 WHERE id_nota_fiscal IN (80004, 80104);

-- Company 1's letters of note 80001: the first e-mailed, the second not.
UPDATE kovra_nfe.nota_fiscal_cce SET data_ultimo_email = data_registro_evento + 1.0/1440,
       usuario_ultimo_email = 'FATURISTA'
 WHERE id_nota_fiscal_cce = 80001;
-- Company 2's letters of note 80101, registered by the document manager (which keeps their XML).
INSERT INTO kovra_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, sequencial_evento,
                                       data_registro_evento, numero_protocolo, data_ultimo_email, usuario_ultimo_email)
VALUES (81001, 80101, 'Correção do endereço de entrega: Av. Goiás, 1500', 1, trunc(oracle.sysdate()) + 10.0/24,
        '152260000081001', trunc(oracle.sysdate()) + 10.1/24, 'FATURISTA'),
       (81002, 80101, 'Correção do peso bruto informado nos dados adicionais', 2, trunc(oracle.sysdate()) + 11.0/24,
        '152260000081002', NULL, NULL);

-- The cancellations of notes 80004 and 80104, as the event query found them.
INSERT INTO kovra_nfe.nota_fiscal_eventos (id_nota_fiscal_eventos, id_nota_fiscal, handle_edoc, data_hora, tipo,
                                           protocolo, situacao, motivo, xml)
VALUES (81001, 80004, NULL, trunc(oracle.sysdate()) + 9.0/24, 'Cancelamento', '152260000080049', '135',
        'Evento registrado e vinculado a NF-e', NULL),
       (81002, 80104, 81002, trunc(oracle.sysdate()), 'Cancelamento', '152260000081049', '135',
        'Evento registrado e vinculado a NF-e', NULL);

-- The XML store of the document manager, where the event query of both companies asks.
UPDATE kovra_nfe.parametros SET xml_host = 'http://127.0.0.1', xml_porta = '18082', xml_grupo = 'FRIGOVALE',
       xml_usuario = 'demo', xml_senha = 'demo', edoc_delimitador = coalesce(edoc_delimitador, '|')
 WHERE codigo_empresa IN (1, 2);

-- Company 1 mails its fiscal documents through the plant's server, which asks for STARTTLS and
-- a login (kovra-sandbox's smtp-starttls); the other demos keep the plain one.
UPDATE kovra_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = 18587,
       usuario_aut_smtp = 'nfe@frigovale.example', senha_email = 'demo-smtp'
 WHERE codigo_empresa = 1;
