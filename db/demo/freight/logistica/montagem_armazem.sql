-- The export warehouses as suppliers, and two more return notes of warehouse 1
-- waiting for a load list; load list 1902 was closed by a slaughter-transfer order.
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc)
SELECT e.codigo_entidade, e.id_entidade, e.razao_social, e.cpf_cnpj
  FROM kovra_ven.entidade e
 WHERE e.codigo_entidade IN (1001, 1002, 1003)  -- the entities of warehouses 1, 2 and 3
ON CONFLICT (codigo_fornecedor) DO UPDATE SET razao_social = EXCLUDED.razao_social, cgc = EXCLUDED.cgc;
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
    data_emissao, data_entrada) VALUES
  (19001, 1, 77131, '1', 1001, trunc(oracle.sysdate()) - 1, trunc(oracle.sysdate())),
  (19002, 1, 77132, '1', 1001, trunc(oracle.sysdate()), trunc(oracle.sysdate()));

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao,
    placa_veiculo, uf_placa, numero_lacre, expedido) VALUES
  (1902, 1, trunc(oracle.sysdate()) - 5, trunc(oracle.sysdate()) - 5 + 9.0/24, trunc(oracle.sysdate()) - 5, 'A', 'RVD3C45', 'GO',
   'L-19021', 1);
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento) VALUES
  (19020, 119020, 1, 1002, 1, trunc(oracle.sysdate()) - 5, 1902, 'A', 1, 1, 1);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, preco_unitario, expedido) VALUES
  (19020, 19020, 2, 2, 160, 1, 2, 2, 160, 24.80, 1);
INSERT INTO kovra_pcp.ordem_transferencia (id_ordem_transferencia, codigo_empresa, data_transferencia, transf_romaneio)
VALUES (19001, 1, trunc(oracle.sysdate()) - 5, 1902);
