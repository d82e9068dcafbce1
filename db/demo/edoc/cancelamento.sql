-- The branch's (company 2, document manager) authorised note 27300 of load list 27300: its
-- order 27300 was loaded by reader, three boxes of product 3. Order 27301 of load list
-- 27301, approved and not shipped, takes the boxes when the note is cancelled for a new
-- invoicing; receipt 27300 is the closed physical receipt of the goods given back.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, situacao, expedido)
VALUES (27300, 2, oracle.sysdate(), 'F', 1), (27301, 2, oracle.sysdate(), 'A', 0);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, numero_pedido)
SELECT v.seq, 2, v.cliente, p.sequencial_categoria_pedido, oracle.sysdate(), v.romaneio, v.situacao, v.seq
  FROM kovra_ven.pedido p,
       (VALUES (27300, 1002, 27300, 'F'), (27301, 1001, 27301, 'A')) v(seq, cliente, romaneio, situacao)
 WHERE p.sequencial_pedido = 5001;
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, expedido,
    modo_embarque, preco_unitario)
VALUES (27300, 27300, 3, 3, 62.5, 1, 3, 3, 62.5, 64.3, 1, 'L', 18.9),
       (27301, 27301, 3, 3, 0, 1, 0, 0, 0, 0, 0, 'L', 18.9);
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
    codigo_almoxarifado, peso, peso_embalagem, quantidade, numero_caixa, id_lote, data_producao, data_movimentacao,
    id_item_saida_produto)
VALUES (27300, 27300, 3, 1, 20.5, 0.6, 1, '273000001', 'L27300', oracle.sysdate() - 2, oracle.sysdate(), 27300),
       (27301, 27300, 3, 1, 21.0, 0.6, 1, '273000002', 'L27300', oracle.sysdate() - 2, oracle.sysdate(), 27300),
       (27302, 27300, 3, 1, 21.0, 0.6, 1, '273000003', 'L27300', oracle.sysdate() - 2, oracle.sysdate(), 27300);

INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao,
    forma_emissao, tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total, destinatario,
    numero_protocolo, data_autorizacao, sequencial_nota_saida, natureza_operacao, finalidade, id_entidade_dest,
    especie, data_criacao)
SELECT 27300, 2, modelo, serie, 27300, '51261211222333000262550010000273001000273000', 'A', 1, 1, origem, 27300,
       oracle.sysdate(), oracle.sysdate(), 1181.25, destinatario, '151260000027300', oracle.sysdate(), 27300,
       natureza_operacao, finalidade, id_entidade_dest, especie, oracle.sysdate()
  FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 20;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, sequencial_romaneio, situacao, origem, sequencial_pedido, valor_total,
    sequencial_categoria_pedido, especie)
SELECT 27300, 2, 27300, serie, oracle.sysdate(), 1002, 27300, 27300, 'F', origem, 27300, 1181.25,
       sequencial_categoria_pedido, especie
  FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 20;

INSERT INTO kovra_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, tipo_recepcao,
    data_encerramento, sequencial_nota_saida)
VALUES (27300, 2, oracle.sysdate(), 'N', oracle.sysdate(), 27300);
INSERT INTO kovra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto,
    codigo_almoxarifado, quantidade, peso)
VALUES (27300, 27300, 3, 1, 3, 62.5);

-- A second reader note of the same load list (order 27302, two boxes) with its own closed
-- receipt 27301, and a second approved destination order 27303 of load list 27302: together
-- they fill the dialog's documents grid.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, situacao, expedido)
VALUES (27302, 2, oracle.sysdate(), 'A', 0);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, numero_pedido)
SELECT v.seq, 2, v.cliente, p.sequencial_categoria_pedido, oracle.sysdate(), v.romaneio, v.situacao, v.seq
  FROM kovra_ven.pedido p,
       (VALUES (27302, 1001, 27300, 'F'), (27303, 1002, 27302, 'A')) v(seq, cliente, romaneio, situacao)
 WHERE p.sequencial_pedido = 5001;
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, expedido,
    modo_embarque, preco_unitario)
VALUES (27302, 27302, 3, 2, 41.0, 1, 2, 2, 41.0, 42.2, 1, 'L', 18.9),
       (27303, 27303, 3, 2, 0, 1, 0, 0, 0, 0, 0, 'L', 18.9);
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
    codigo_almoxarifado, peso, peso_embalagem, quantidade, numero_caixa, id_lote, data_producao, data_movimentacao,
    id_item_saida_produto)
VALUES (27303, 27302, 3, 1, 20.0, 0.6, 1, '273000004', 'L27300', oracle.sysdate() - 2, oracle.sysdate(), 27301),
       (27304, 27302, 3, 1, 21.0, 0.6, 1, '273000005', 'L27300', oracle.sysdate() - 2, oracle.sysdate(), 27301);
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao,
    forma_emissao, tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total, destinatario,
    numero_protocolo, data_autorizacao, sequencial_nota_saida, natureza_operacao, finalidade, id_entidade_dest,
    especie, data_criacao)
SELECT 27301, 2, modelo, serie, 27301, '51261211222333000262550010000273011000273011', 'A', 1, 1, origem, 27301,
       oracle.sysdate(), oracle.sysdate(), 774.90, destinatario, '151260000027301', oracle.sysdate(), 27301,
       natureza_operacao, finalidade, id_entidade_dest, especie, oracle.sysdate() + 1 / 86400
  FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 20;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, sequencial_romaneio, situacao, origem, sequencial_pedido, valor_total,
    sequencial_categoria_pedido, especie)
SELECT 27301, 2, 27301, serie, oracle.sysdate(), 1001, 27301, 27300, 'F', origem, 27302, 774.90,
       sequencial_categoria_pedido, especie
  FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 20;
INSERT INTO kovra_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, tipo_recepcao,
    data_encerramento, sequencial_nota_saida)
VALUES (27301, 2, oracle.sysdate(), 'N', oracle.sysdate(), 27301);
INSERT INTO kovra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto,
    codigo_almoxarifado, quantidade, peso)
VALUES (27301, 27301, 3, 1, 2, 41.0);
