-- The branch's (company 2, document manager) load list 29400 for printing and previewing:
-- notes 29400 and 29401 authorised, 29402 still in typing in the normal form (no DANFE at
-- the manager: the conference report) and 29403 cancelled.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, situacao, expedido)
VALUES (29400, 2, oracle.sysdate(), 'F', 1);
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao,
    forma_emissao, tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total, destinatario,
    numero_protocolo, data_autorizacao, natureza_operacao, finalidade, id_entidade_dest, especie, data_criacao)
SELECT v.id, 2, modelo, serie, v.id, v.chave, v.situacao, 1, 1, origem, v.id, oracle.sysdate(), oracle.sysdate(),
       v.valor, destinatario, v.protocolo, CASE WHEN v.protocolo IS NULL THEN NULL ELSE oracle.sysdate() END,
       natureza_operacao, finalidade, id_entidade_dest, especie, oracle.sysdate() + (v.id - 29400) / 86400.0
  FROM kovra_nfe.nota_fiscal,
       (VALUES (29400, '51261211222333000262550010000294001000294000', 'A', 1520.00, '151260000029400'),
               (29401, '51261211222333000262550010000294011000294011', 'A', 980.50, '151260000029401'),
               (29402, NULL, 'D', 310.00, NULL),
               (29403, '51261211222333000262550010000294031000294033', 'C', 445.20, '151260000029403'))
         v(id, chave, situacao, valor, protocolo)
 WHERE id_nota_fiscal = 20;
UPDATE kovra_nfe.nota_fiscal SET numero_protocolo_cancelamento = '151260000029493', data_cancelamento = oracle.sysdate()
 WHERE id_nota_fiscal = 29403;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, sequencial_romaneio, situacao, origem, sequencial_pedido, valor_total,
    sequencial_categoria_pedido, especie)
SELECT v.id, 2, v.id, serie, oracle.sysdate(), 1001, v.id, 29400, 'F', origem, NULL, v.valor,
       sequencial_categoria_pedido, especie
  FROM kovra_mat.nota_saida, (VALUES (29400, 1520.00), (29401, 980.50), (29402, 310.00), (29403, 445.20)) v(id, valor)
 WHERE sequencial_nota_saida = 20;

-- The XML of the imported supplier's note 30 as the distribution service stored it.
INSERT INTO kovra_fis.mde_xmlnfe (id_xmlnfe, chave, arquivo_xml, arquivo_zip_nome)
VALUES (29400, '52261299888777000100550010000881211000881215',
        '<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00"><NFe><infNFe Id="NFe52261299888777000100550010000881211000881215"/></NFe></nfeProc>',
        'NFe52261299888777000100550010000881211000881215');
