-- Incoming invoices of the payable titles (rows 103004-103099, 103100-103299): entered 90 days
-- back like the closing's notes.
--  * supplier 103100 (also customer 103100, with two open receivables and a settled one) and
--    its note 93004 of 100.00 delivering order OC-103004, which a settled advance of 30.00 was
--    paid for; two more advances of the supplier: one settled of 20.00, one not settled;
--  * carrier 103200 with a rule of two parcels, 30 % now and 70 % in 30 days, the first
--    approved at once ("S"), and its freight note 93005 of 100.01;
--  * note 93006 of supplier 103100 withholding CSLL, a tax whose title has no set-up;
--  * an expense contract of supplier 103100 with two free parcels and a paid one, and the
--    contract-expense note 93007.
-- The demo's entity list stays as it is (screens and their tests read it whole): the partner
-- and the carrier's supplier take entities that supply nothing else.
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao) VALUES
  (103100, 12, 'FRIGOPECAS SUPRIMENTOS LTDA', '10.310.000/0001-41', 'SP', 'A'),
  (103200, 11, 'TRANSPORTES RIO CLARO LTDA', '10.320.000/0001-22', 'SP', 'A');
INSERT INTO kovra_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES
  (103100, 12, 'FRIGOPECAS SUPRIMENTOS LTDA', 'SP');

INSERT INTO kovra_mat.categoria_nota_entrada (categoria, descricao, ativa, devolucao, frete,
    atualiza_estoque_entrada, contrato_despesa, sequencial_especie_titulo, obrigatorio_titulo_pagar) VALUES
  (103001, 'COMPRA COM TÍTULOS A PAGAR', 1, 0, 0, 0, 0, 13001, 0),
  (103002, 'FRETE COM PARCELAS DA TRANSPORTADORA', 1, 0, 1, 0, 0, 13001, 0),
  (103003, 'DESPESA DE CONTRATO', 1, 0, 0, 0, 1, 13001, 0);

INSERT INTO kovra_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor,
    data_emissao, previsao_entrega, valor_total, codigo_indice, enviada, aprovado, valor_descontos, valor_acrescimos, ipi,
    frete, codigo_empenho, forma_pagamento) VALUES
  (2026, 103004, 'OC-103004', 1, 103100, current_date - 95, current_date - 90, 100.00, 1, 1, 'S', 0, 0, 0, 0, NULL, 'A VISTA');
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (103004, 1, 93004, '1', 'NF', 103100, 103001, current_date - 91, current_date - 90, 100.00, 100.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (103005, 1, 93005, '1', 'NF', 103200, 103002, current_date - 91, current_date - 90, 100.01, 100.01, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (103006, 1, 93006, '1', 'NF', 103100, 103001, current_date - 91, current_date - 90, 50.00, 50.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (103007, 1, 93007, '1', 'NF', 103100, 103003, current_date - 91, current_date - 90, 50.00, 50.00, 'A', 'M', 1, 0, 100001, 'N', 'C');
INSERT INTO kovra_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra, data_emissao) VALUES
  (103004, 2026, 103004, current_date - 95);

-- the supplier's advances: one paid for the order, one paid alone, one not paid yet
INSERT INTO kovra_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, data_criacao, valor_adiantamento, valor_pago,
    ano_ordem_compra, numero_ordem_compra) VALUES
  (103031, current_date - 100, 30.00, 30.00, 2026, 103004),
  (103032, current_date - 100, 20.00, 20.00, NULL, NULL),
  (103033, current_date - 100, 15.00, 0, NULL, NULL);
INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, codigo_fornecedor, data_emissao,
    data_vencimento, data_vencimento_original, valor, valor_pago, data_baixa, origem, codigo_indice, sequencial_especie_titulo,
    id_adiantamento_fornecedor, numero_titulo_banco, id_contrato) VALUES
  (103031, 1, 'AD-103031', 103100, current_date - 100, current_date - 99, current_date - 99, 30.00, 30.00, current_date - 99, 'A', 1, 13001, 103031, '.', NULL),
  (103032, 1, 'AD-103032', 103100, current_date - 100, current_date - 99, current_date - 99, 20.00, 20.00, current_date - 99, 'A', 1, 13001, 103032, '.', NULL),
  (103033, 1, 'AD-103033', 103100, current_date - 100, current_date + 10, current_date + 10, 15.00, 0, NULL, 'A', 1, 13001, 103033, '.', NULL),
-- the expense contract's parcels: two free, one paid
  (103041, 1, 'CT-103001/1', 103100, current_date - 120, current_date + 30, current_date + 30, 50.00, 0, NULL, 'T', 1, 13001, NULL, '.', 103001),
  (103042, 1, 'CT-103001/2', 103100, current_date - 120, current_date + 60, current_date + 60, 50.00, 0, NULL, 'T', 1, 13001, NULL, '.', 103001),
  (103043, 1, 'CT-103001/0', 103100, current_date - 120, current_date - 30, current_date - 30, 50.00, 50.00, current_date - 30, 'T', 1, 13001, NULL, '.', 103001);
INSERT INTO kovra_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1030, 'MANUTENÇÃO', 'D');
INSERT INTO kovra_fin.contrato (id_contrato, codigo_empresa, descricao, id_tipo_contrato, codigo_fornecedor, data_emissao,
    data_vencimento, valor) VALUES
  (103001, 1, 'Manutenção das câmaras frias', 1030, 103100, current_date - 120, current_date + 240, 150.00);

-- the partner's receivables: 40.00 and 25.00 open, one settled
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
    data_emissao, data_vencimento, data_vencimento_original, valor, codigo_indice, data_baixa, valor_recebido, mora_diaria, multa,
    sequencial_especie_titulo) VALUES
  (103101, 1, 'RC-103101', 1, 103100, current_date - 60, current_date + 5, current_date + 5, 40.00, 1, NULL, 0, 0.10, 0.80, 26001),
  (103102, 1, 'RC-103102', 1, 103100, current_date - 60, current_date + 15, current_date + 15, 25.00, 1, NULL, 0, 0.05, 0.50, 26001),
  (103103, 1, 'RC-103103', 1, 103100, current_date - 60, current_date - 5, current_date - 5, 10.00, 1, current_date - 5, 10.00, 0, 0, 26001);

-- the carrier and its rule
INSERT INTO kovra_ven.transp_parametros_regras (id_transp_parametros_regras, descricao) VALUES (103001, '30/70 EM 30 DIAS');
INSERT INTO kovra_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, percentual,
    dias_vencimento) VALUES (103001, 103001, 1, 30, 0), (103002, 103001, 2, 70, 30);
INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade, uf, tipo_pessoa,
    id_transp_parametros_regras, criterio_aprovacao_parcelas) VALUES
  (103200, 'TRANSPORTES RIO CLARO LTDA', '10.320.000/0001-22', 11, 'SP', 'J', 103001, 'S');
UPDATE kovra.config_kovra SET utiliza_fechamento_fin_frete = 1;

-- a withheld tax without the set-up of its title
INSERT INTO kovra_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida, retencao_fonte, entrada, gera_titulo_pagar)
  VALUES (930, 'CSLL RETIDA', 0, 1, 1, 1);
INSERT INTO kovra_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, id_tipo_imposto, base_calculo,
    imposto_creditado, codigo_tipo_tributacao, aliquota, origem) VALUES
  (103006, 103006, 930, 50.00, 0.50, 1, 1, 'M');
