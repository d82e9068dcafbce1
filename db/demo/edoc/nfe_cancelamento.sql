-- The master plant's orders, reached through the database link MASTER: order 29500 (customer
-- 1002, loaded by reader) holds boxes 295000001 and 295000002 of product 3 there; order 29502
-- (customer 1001, approved) takes boxes sent from this plant. Order 29501 of this plant,
-- approved on load list 29501 without boxes, takes the master's boxes.
-- The template carries them all; demo_somente_master removes the master's orders from the
-- plant's own database once the master's copy is made (scripts/db.sh).
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, situacao, expedido)
VALUES (29501, 2, oracle.sysdate(), 'A', 0);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, numero_pedido)
SELECT v.seq, 2, v.cliente, p.sequencial_categoria_pedido, oracle.sysdate(), v.romaneio, v.situacao, v.seq
  FROM kovra_ven.pedido p,
       (VALUES (29500, 1002, NULL::numeric, 'F'), (29501, 1001, 29501, 'A'), (29502, 1001, NULL::numeric, 'A'))
         v(seq, cliente, romaneio, situacao)
 WHERE p.sequencial_pedido = 5001;
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, expedido,
    modo_embarque, preco_unitario)
VALUES (29500, 29500, 3, 2, 41.0, 1, 2, 2, 41.0, 42.2, 1, 'L', 18.9),
       (29501, 29501, 3, 2, 0, 1, 0, 0, 0, 0, 0, 'L', 18.9),
       (29502, 29502, 3, 3, 0, 1, 0, 0, 0, 0, 0, 'L', 18.9);
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
    codigo_almoxarifado, peso, peso_embalagem, quantidade, numero_caixa, id_lote, data_producao, data_movimentacao)
VALUES (29500, 29500, 3, 1, 20.4, 0.6, 1, '295000001', 'L29500', oracle.sysdate() - 2, oracle.sysdate()),
       (29501, 29500, 3, 1, 20.6, 0.6, 1, '295000002', 'L29500', oracle.sysdate() - 2, oracle.sysdate());

CREATE OR REPLACE FUNCTION kovra_ven.demo_somente_master() RETURNS void LANGUAGE sql AS $$
  DELETE FROM kovra_ven.item_pedido_lote WHERE sequencial_item_pedido IN (29500, 29502);
  DELETE FROM kovra_ven.item_pedido WHERE sequencial_pedido IN (29500, 29502);
  DELETE FROM kovra_ven.pedido WHERE sequencial_pedido IN (29500, 29502);
$$;
REVOKE ALL ON FUNCTION kovra_ven.demo_somente_master() FROM PUBLIC;
