-- The fiscal-note browser's notes (80000-80999), of today and earlier this month: companies 1
-- (component manager) and 2 (document manager), of each origin and in each situation, an
-- NFC-e, a note with its CT-e, a note without key, one without financial index, returns of
-- material and of cattle, notes with a change history and with correction letters.

-- A supplier of these notes only, and customers of one order each (the taxpayer checks'
-- load list 2202), so that no other flow's list of notes meets these.
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, razao_social, cgc, natureza_estabelecimento)
VALUES (80001, 'EMBALAGENS CERRADO LTDA', '80.003.000/0001-84', 1);

INSERT INTO kovra_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade)
VALUES (80001, 'REPRESENTACOES PLANALTO LTDA', 'PLANALTO', NULL);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, data_emissao, numero_pedido,
                              situacao, codigo_representante)
VALUES (80001, 1, 22001, trunc(oracle.sysdate()), 80001, 'F', 80001);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
                                    data_emissao, data_entrada, categoria)
VALUES (80001, 1, 5501, '1', 80001, trunc(oracle.sysdate()) - 20, trunc(oracle.sysdate()) - 20, 31401);

CREATE TEMP TABLE demo_documento_nota (seq, modelo, chave, situacao) AS VALUES
    (80001, '55', '52261211222333000181550010000080011000800011', 'A'),
    (80002, '55', '52261211222333000181550010000080021000800027', 'A'),
    (80003, '55', '52261211222333000181550010000080031000800032', 'D'),
    (80004, '55', '52261211222333000181550010000080041000800048', 'C'),
    (80005, '55', '52261211222333000181550010000080051000800053', 'G'),
    (80008, '65', '52261211222333000181650010000080081000800082', 'A'),
    (80009, '55', '52261211222333000181550010000080091000800095', 'A'),
    (80010, '55', NULL, 'D'),
    (80011, '55', '52261211222333000181550010000080111000800115', 'A'),
    (80012, '55', '52261211222333000181550010000080121000800120', 'A'),
    (80013, '55', '52261211222333000181550010000080131000800136', 'A'),
    (80101, '55', '51261211222333000262550010000081011000801019', 'A'),
    (80102, '55', '51261211222333000262550010000081021000801024', 'D'),
    (80103, '55', '51261211222333000262550010000081031000801030', 'A'),
    (80104, '55', '51261211222333000262550010000081041000801045', 'C');

-- mes: the first day of this month, which is today on the 1st.
WITH d AS (SELECT trunc(oracle.sysdate()) hoje, date_trunc('month', oracle.sysdate())::timestamp mes)
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao,
    data_saida, codigo_cliente, codigo_fornecedor, id_nota_fiscal, situacao, origem, sequencial_pedido, valor_total,
    total_produtos, frete, aliquota_frete, codigo_indice, uf, usuario_criacao, data_criacao, chave_acesso_nfe)
SELECT n.seq, n.emp, n.numero, '1', n.especie, n.data, n.data, n.cliente, n.fornecedor, n.idnf, n.situacao, n.origem,
       n.pedido, n.valor, n.valor, n.frete, CASE WHEN n.frete IS NULL THEN NULL ELSE 12 END, n.indice, 'GO',
       'FATURISTA', n.data + 8.0/24, (SELECT m.chave FROM demo_documento_nota m WHERE m.seq = n.seq)
  FROM d, LATERAL (VALUES
    -- company 1
    (80001, 1, 8001, 'NFE', d.hoje, 22001, NULL::numeric, 80001, 'I', 'F', 80001, 1520.40, 80.00, 34300),
    (80002, 1, 8002, 'NFE', d.hoje, 22003, NULL, 80002, 'I', 'M', NULL, 310.00, NULL, 34300),
    (80003, 1, 8003, 'NFE', d.hoje, 22003, NULL, 80003, 'G', 'F', NULL, 95.50, NULL, 34300),
    (80004, 1, 8004, 'NFE', d.mes, 22001, NULL, 80004, 'C', 'F', NULL, 720.00, NULL, 34300),
    (80005, 1, 8005, 'NFE', d.mes, 22003, NULL, 80005, 'R', 'M', NULL, 64.00, NULL, 34300),
    (80006, 1, 8006, 'NFE', d.hoje, 22001, NULL, NULL, NULL, 'F', NULL, 10.00, NULL, 34300),
    (80007, 1, 8007, 'NFE', d.hoje, 22001, NULL, NULL, NULL, 'F', NULL, 11.00, NULL, 34300),
    (80008, 1, 8008, 'NFCE', d.hoje, 22003, NULL, 80008, 'I', 'M', NULL, 42.90, NULL, 34300),
    (80009, 1, 8009, 'NFE', d.hoje, 22003, NULL, 80009, 'I', 'F', NULL, 2300.00, 150.00, 34300),
    (80010, 1, 8010, 'NFE', d.hoje, 22001, NULL, 80010, 'G', 'F', NULL, 88.00, NULL, 34300),
    (80011, 1, 8011, 'NFE', d.hoje, 22001, NULL, 80011, 'I', 'F', NULL, 99.00, NULL, NULL),
    (80012, 1, 8012, 'NFE', d.hoje, NULL, 80001, 80012, 'I', 'M', NULL, 480.00, NULL, 34300),
    (80013, 1, 8013, 'NFE', d.mes, 22001, NULL, 80013, 'I', 'M', NULL, 12500.00, NULL, 34300),
    -- company 2
    (80101, 2, 8101, 'NFE', d.hoje, 22001, NULL, 80101, 'I', 'F', NULL, 830.00, NULL, 34300),
    (80102, 2, 8102, 'NFE', d.hoje, 22003, NULL, 80102, 'G', 'M', NULL, 120.00, NULL, 34300),
    (80103, 2, 8103, 'NFE', d.mes, NULL, 80001, 80103, 'I', 'M', NULL, 260.00, NULL, 34300),
    (80104, 2, 8104, 'NFE', d.mes, 22003, NULL, 80104, 'C', 'F', NULL, 410.00, NULL, 34300)
  ) n(seq, emp, numero, especie, data, cliente, fornecedor, idnf, situacao, origem, pedido, valor, frete, indice);

-- The documents: authorised ones with a stand-in of their stored XML, which the demo's set-up
-- (kovra-demo-notas) replaces with the signed note; the note 80010 has not got its key yet.
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao,
    forma_emissao, sequencial_nota_saida, data_emissao, id_modelo_documento_efd, emitente, valor_total,
    usuario_criacao, data_criacao, numero_protocolo, arquivo_nfe)
SELECT ns.id_nota_fiscal, ns.codigo_empresa, m.modelo, 1, ns.nota_saida, m.chave, m.situacao, 1,
       ns.sequencial_nota_saida, ns.data_emissao, m.modelo::numeric, 0, ns.valor_total, 'FATURISTA',
       ns.data_emissao + 8.25/24, CASE WHEN m.situacao IN ('A', 'C') THEN '15226' || lpad(ns.nota_saida::text, 10, '0') END,
       CASE WHEN m.situacao IN ('A', 'C') THEN
         '<?xml version="1.0" encoding="UTF-8"?>' || chr(10) || '<nfeProc versao="4.00"><NFe><infNFe Id="NFe'
         || m.chave || '"/></NFe></nfeProc>' END
  FROM kovra_mat.nota_saida ns JOIN demo_documento_nota m ON m.seq = ns.sequencial_nota_saida;

-- The note 80006 was found divergent; 80007 waits without a situation.
INSERT INTO kovra_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao)
VALUES (80006, 80006, 'Peso da balança diverge do peso faturado');

-- The CT-e of the freight of note 80009, with a stand-in of its XML as the notes'.
INSERT INTO kovra_fis.cte (id_cte, codigo_empresa, sequencial_nota_saida, modelo_documento_fiscal, serie,
                           numero_documento, chave_acesso, situacao, data_emissao, numero_protocolo, arquivo_cte)
VALUES (80009, 1, 80009, '57', 1, 80009, '52261211222333000181570010000800091100800097', 'A', trunc(oracle.sysdate()),
        '152260000080009',
        '<?xml version="1.0" encoding="UTF-8"?>' || chr(10)
        || '<cteProc versao="4.00"><CTe><infCte Id="CTe52261211222333000181570010000800091100800097"/></CTe></cteProc>');

-- Returns: material to supplier 80001 (with the returned invoice and its items), and cattle.
INSERT INTO kovra_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_fornecedor) VALUES
  (80012, 80012, 80001), (80013, 80013, 80001), (80103, 80103, 80001);
INSERT INTO kovra_mat.entrada_nota_devolucao (id_entrada_nota_devolucao, id_nota_devolucao, sequencial_nota_entrada)
VALUES (80012, 80012, 80001);
INSERT INTO kovra_mat.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, codigo_material, quantidade,
                                           valor_unitario, valor_total)
VALUES (80012, 80012, 1, 10, 24.00, 240.00), (80013, 80012, 2, 10, 24.00, 240.00);

-- Correction letters of note 80001.
INSERT INTO kovra_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, sequencial_evento,
                                       data_registro_evento, numero_protocolo)
VALUES (80001, 80001, 'Correção do endereço de entrega: Rua 7, nº 120', 1, trunc(oracle.sysdate()) + 9.0/24, '152260000080001'),
       (80002, 80001, 'Correção do volume: 12 caixas', 2, trunc(oracle.sysdate()) + 9.5/24, '152260000080002');

-- Changes of notes 80001 and 80101, recorded by the database as the clerk made them.
UPDATE kovra_mat.nota_saida SET observacoes = 'Entregar na doca 3', quantidade_volumes = 12
 WHERE sequencial_nota_saida IN (80001, 80101);
DROP TABLE demo_documento_nota;
