-- Company 1's terminal names its technical responsible. Two coupons of the counter terminal
-- that carry the taxes a coupon text writes: an identified customer's NF-e (taxed ICMS,
-- relief with benefit code, IPI, PIS/COFINS 01 and 99, a sale discount and addition, card
-- through TEF) and a rural property's NFC-e (simplified regime with credit, PIS/COFINS 03
-- and 07, "other" payment with its description).
UPDATE kovra_pdv.parametros SET cnpj_resp_tecnico = '11222333000181', nome_resp_tecnico = 'SUPORTE FRIGOVALE',
       email_resp_tecnico = 'suporte@frigovale.test', fone_resp_tecnico = '6430001000'
 WHERE codigo_empresa = 1 AND cnpj_resp_tecnico IS NULL;
INSERT INTO kovra_pdv.cliente (codigo_cliente, razao_social, endereco, numero_endereco, bairro, cidade, uf, cep,
  codigo_municipio, fone, inscricao_estadual, suframa, tipo_pessoa, nao_contribuinte_icms) VALUES
  (31501, 'CASA DE CARNES SERRA AZUL LTDA', ' AVENIDA GOIAS ', NULL, 'SETOR CENTRAL', 'RIO VERDE', 'GO', '75901-010',
   5218805, '(64) 3621-5500', '10.123.456-7', '200123456', 'J', 0)
ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.propriedade_rural (sequencial_propriedade, cnpj, endereco, numero_endereco, bairro, cidade, uf,
  cep, codigo_municipio, fone) VALUES
  (31501, '33.444.555/0001-81', 'RODOVIA GO 174 KM 12', NULL, 'ZONA RURAL', 'RIO VERDE', 'GO', '75909-899', 5218805,
   NULL)
ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.cartao_operadora (id_cartao_operadora, descricao, id_rede_cartao, id_entidade)
VALUES (31501, 'CIELO CREDITO', 31501, NULL) ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_sefaz, tipo_pagamento)
VALUES (31599, 'OUTROS', '99', 1) ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, id_modelo_documento_efd, numero_cupom, serie,
  data_emissao, situacao, criacao_user, email, cpf, nome_consumidor, valor_troco, sequencial_categoria_pedido,
  codigo_cliente, sequencial_propriedade, inscricao_estadual, desc_meio_pagamento_sefaz) VALUES
  (31501, 1, 26201, 31255, 31501, 1, CURRENT_TIMESTAMP, 'D', 'DEMO', 'compras@serraazul.test', '44555666000172',
   'CASA DE CARNES SERRA AZUL', 0, 26401, 31501, NULL, NULL, NULL),
  (31502, 1, 26201, 26301, 31502, 1, CURRENT_TIMESTAMP, 'D', 'DEMO', NULL, '12345678909', 'PEDRO PRODUTOR', 0, 26401,
   NULL, 31501, NULL, 'VALE ALIMENTACAO DA COOPERATIVA')
ON CONFLICT DO NOTHING;
UPDATE kovra_pdv.cupom c
   SET chave_acesso = b.base || kovra_pdv.digito_chave_acesso(b.base), senha_chave_acesso = substr(b.base, 36, 8)
  FROM (SELECT id_cupom, '52' || to_char(CURRENT_DATE, 'YYMM') || '11222333000181' ||
               CASE WHEN id_cupom = 31501 THEN '55' ELSE '65' END || lpad(serie::text, 3, '0') ||
               lpad(numero_cupom::text, 9, '0') || '1' || lpad(mod(id_cupom * 7919 + 13, 99999999)::text, 8, '0') AS base
          FROM kovra_pdv.cupom WHERE id_cupom IN (31501, 31502)) b
 WHERE c.id_cupom = b.id_cupom AND c.chave_acesso IS NULL;
INSERT INTO kovra_pdv.cupom_item (id_cupom_item, id_cupom, sequencia, codigo_produto, descricao, ncm, cest, cfop,
  unidade, quantidade, valor_unitario, valor_total, valor_desconto, valor_desconto_venda, valor_acrescimo,
  valor_acrescimo_venda, icms_origem, icms_cst, icms_base, icms_aliquota, icms_valor, icms_aliquota_reducao,
  icms_modalidade, valor_desoneracao_beneficio, codigo_beneficio_icms, ipi_cst, ipi_base, ipi_aliquota, ipi_valor,
  pis_cst, pis_base, pis_aliquota, pis_valor, cofins_cst, cofins_base, cofins_aliquota, cofins_valor,
  valor_aproximado_tributos, valor_total_tributos, codigo_barra) VALUES
  (31501, 31501, 1, '1001', 'PICANHA BOVINA KG', '02013000', '1700100', '5102', 'KG', 10.000, 69.90, 699.00, 0,
   9.00, 0, 5.00, '0', '000', 695.00, 12, 83.40, NULL, NULL, NULL, NULL, '50', 695.00, 5, 34.75,
   '01', 695.00, 1.65, 11.47, '01', 695.00, 7.60, 52.82, 0, 120.00, '7891234567895'),
  (31502, 31501, 2, '1002', 'LINGUICA TOSCANA KG', '16010000', NULL, '5102', 'KG', 5.000, 19.90, 99.50, 2.50, 0, 0,
   0, '9', '020', 80.00, 12, 9.60, 20, '9', 2.40, 'GO811001', '50', 97.00, 5, 4.85,
   '99', 97.00, 0.65, 0.63, '99', 97.00, 3.00, 2.91, 15.30, 0, 'SEM GTIN'),
  (31503, 31502, 1, '1003', 'ALCATRA BOVINA KG', '02013000', NULL, '5102', 'KG', 2.000, 45.50, 91.00, 0, 0, 0, 0,
   '0', '101', 0, 1.25, 1.14, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   '03', NULL, NULL, 0.50, '03', NULL, NULL, 2.30, 12.10, 0, 'SEM GTIN'),
  (31504, 31502, 2, '1004', 'CARVAO VEGETAL 5KG', '44029000', NULL, '5102', 'UN', 1.000, 25.00, 25.00, 0, 0, 0, 0,
   '0', '102', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   '07', NULL, NULL, NULL, '07', NULL, NULL, NULL, 0, 3.05, 'SEM GTIN')
ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, valor,
  operacao_cartao, cancelado, administradora_cartao, operadora_descricao, protocolo_autorizacao, id_cartao_operadora,
  id_rede_cartao) VALUES
  (31501, 31501, 26302, 'T', 831.60, 'CRT', NULL, 'CIELO', 'AMERICAN EXPRESS CREDITO', '551100', NULL, 31501),
  (31502, 31502, 31599, 'M', 116.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL)
ON CONFLICT DO NOTHING;
