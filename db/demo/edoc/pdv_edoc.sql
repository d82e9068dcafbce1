-- Four coupons in typing at company 1's counter terminal 26201 (the terminals are counted
-- elsewhere, so no new one): an anonymous one paid in cash, an identified one issued as NF-e,
-- one paid 50 in cash with 10 of change and one paid by card.
INSERT INTO kovra_pdv.modelo_documento_efd VALUES (31255, '55', 'Nota Fiscal Eletrônica') ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, id_modelo_documento_efd, numero_cupom, serie,
  data_emissao, situacao, criacao_user, email, cpf, nome_consumidor, valor_troco, sequencial_categoria_pedido,
  observacao) VALUES
  (31201, 1, 26201, 26301, 31201, 1, CURRENT_TIMESTAMP, 'D', 'DEMO', NULL, '00000000000', NULL, 0, 26401, NULL),
  (31202, 1, 26201, 31255, 31202, 1, CURRENT_TIMESTAMP, 'D', 'DEMO', 'compras@acougue.test', '11222333000181',
   'ACOUGUE BOM CORTE LTDA', 0, 26401, 'ENTREGA NO BALCAO' || chr(10) || 'RETIRADA PELO CLIENTE'),
  (31203, 1, 26201, 26301, 31203, 1, CURRENT_TIMESTAMP, 'D', 'DEMO', '   ', '00000000000', NULL, 10, 26401, NULL),
  (31204, 1, 26201, 26301, 31204, 1, CURRENT_TIMESTAMP, 'D', 'DEMO', NULL, '12345678909', 'JOAO COMPRADOR', 0,
   26401, NULL)
  ON CONFLICT DO NOTHING;
UPDATE kovra_pdv.cupom c
   SET chave_acesso = b.base || kovra_pdv.digito_chave_acesso(b.base), senha_chave_acesso = substr(b.base, 36, 8)
  FROM (SELECT id_cupom, '52' || to_char(CURRENT_DATE, 'YYMM') || '11222333000181' ||
               CASE WHEN id_cupom = 31202 THEN '55' ELSE '65' END || lpad(serie::text, 3, '0') ||
               lpad(numero_cupom::text, 9, '0') || '1' || lpad(mod(id_cupom * 7919 + 13, 99999999)::text, 8, '0') AS base
          FROM kovra_pdv.cupom WHERE id_cupom BETWEEN 31201 AND 31204) b
 WHERE c.id_cupom = b.id_cupom AND c.chave_acesso IS NULL;
INSERT INTO kovra_pdv.cupom_item (id_cupom_item, id_cupom, sequencia, codigo_produto, descricao, ncm, cfop, unidade,
  quantidade, valor_unitario, valor_total, valor_desconto, icms_cst) VALUES
  (31201, 31201, 1, '1003', 'ALCATRA BOVINA KG', '02013000', '5102', 'KG', 0.800, 45.50, 36.40, 0, '102'),
  (31202, 31202, 1, '1001', 'PICANHA BOVINA KG', '02013000', '5102', 'KG', 10.000, 69.90, 699.00, 0, '102'),
  (31203, 31202, 2, '1002', 'LINGUICA TOSCANA KG', '16010000', '5102', 'KG', 5.000, 19.90, 99.50, 2.50, '102'),
  (31204, 31203, 1, '1003', 'ALCATRA BOVINA KG', '02013000', '5102', 'KG', 1.000, 50.00, 50.00, 0, '102'),
  (31205, 31204, 1, '1001', 'PICANHA BOVINA KG', '02013000', '5102', 'KG', 1.000, 69.90, 69.90, 0, '102')
  ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, valor,
  operacao_cartao, cancelado, administradora_cartao, operadora_descricao, protocolo_autorizacao) VALUES
  (31201, 31201, 26301, 'M', 36.40, NULL, NULL, NULL, NULL, NULL),
  (31202, 31202, 26302, 'T', 796.00, 'CRT', NULL, 'CIELO', 'VISA CREDITO', '778811'),
  (31203, 31203, 26301, 'M', 50.00, NULL, NULL, NULL, NULL, NULL),
  (31204, 31204, 26302, 'M', 69.90, NULL, NULL, 'REDE', 'ELO DEBITO', '990022')
  ON CONFLICT DO NOTHING;
