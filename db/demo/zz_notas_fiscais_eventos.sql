-- Correction letters and NF-e events of the fiscal-notes browser's notes (81000-81999): the
-- recipients of the authorised notes (one with two e-mail addresses for the invoices, one
-- with none), each company's note with letters (one e-mailed, one not: the red row), the
-- cancellation events of the cancelled notes, and where the event query reads the server.
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, cpf_cnpj, uf, ativa) VALUES
  (81001, 81001, 'CASA DE CARNES HABILITADA LTDA', 'CASA HABILITADA', '11.444.777/0001-61', 'GO', 1),
  (81002, 81002, 'ATACADO FILIAIS LTDA', 'ATACADO FILIAIS', '33.222.111/0001-72', 'GO', 1);
INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (81001, 81001, 'FA', 'nfe@casahabilitada.example'),
  (81002, 81001, 'FA', 'fiscal@casahabilitada.example'),
  (81003, 81001, 'FI', 'financeiro@casahabilitada.example');

-- The documents as the letter and event screens read them: the issuer's state, the recipient.
UPDATE kovra_nfe.nota_fiscal n
   SET uf = 52, tipo_documento = 1, especie = 'NFE', numero_documento = n.numero,
       data_saida_entrada = n.data_emissao, data_autorizacao = n.data_criacao,
       id_entidade_dest = CASE ns.codigo_cliente WHEN 22001 THEN 81001 WHEN 22003 THEN 81002 END,
       nome_dest = coalesce(c.razao_social, f.razao_social), cnpj_cpf_dest = coalesce(c.cgc, f.cgc)
  FROM kovra_mat.nota_saida ns
  LEFT JOIN kovra_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
  LEFT JOIN kovra_mat.fornecedor f ON f.codigo_fornecedor = ns.codigo_fornecedor
 WHERE ns.id_nota_fiscal = n.id_nota_fiscal AND n.id_nota_fiscal BETWEEN 80000 AND 80999;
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
UPDATE kovra_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = '18082', xml_grupo = 'FRIGOVALE',
       xml_usuario = 'demo', xml_senha = 'demo', edoc_delimitador = coalesce(edoc_delimitador, '|')
 WHERE codigo_empresa IN (1, 2);
-- Company 2's printers at the document manager.
UPDATE kovra_nfe.parametros SET impressoras_edoc = 'Padrão do servidor;EXPEDICAO-01;;FATURAMENTO-02'
 WHERE codigo_empresa = 2;
-- faturista prints letters through the document manager, on the invoicing printer.
INSERT INTO kovra.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade)
SELECT 81001, 1, 'FATURAMENTO-02', f.id_entidade FROM kovra_rh.funcionario f
 WHERE upper(f.username) = 'FATURISTA' AND f.id_entidade IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM kovra.usuario_preferencias p WHERE p.id_entidade = f.id_entidade);
