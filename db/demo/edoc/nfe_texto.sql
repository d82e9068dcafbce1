-- NF-e of the plant (company 1) in typing whose texts the e-document manager builds: a
-- sale with a two-line observation, a blank volume species and three instalments of which
-- one is zero; a sale paid by card (brand written "Visa"); an import with a DI of two
-- additions; a sale with a drawback and no export registration, the volumes' brand, and an
-- item that carries freight, insurance, other expenses, a CEST, an ICMS benefit code and its
-- approximate taxes; an indirect export of 10 units over three containers; a sale paid by PIX.
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    tipo_documento, origem, sequencial_nota, data_emissao, data_saida_entrada, valor_total, destinatario,
    natureza_operacao, id_entidade_dest, sequencial_transportadora, modalidade_frete, quantidade_volumes,
    especie_volumes, peso_liquido, peso_bruto, informacoes_complementares, id_modelo_documento_efd, forma_pgto_sefaz) VALUES
  (29101, 1, '55', 1, 29101, 'D', 1, 1, 'S', 29101, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 1000.00,
   'SUPERMERCADO BOA COMPRA LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 1, 0, 4, ' ', 50.000, 52.000,
   'PEDIDO 29101' || chr(13) || chr(10) || 'ENTREGA NO PERIODO DA MANHA', 55, '15'),
  (29102, 1, '55', 1, 29102, 'D', 1, 1, 'S', 29102, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 500.00,
   'SUPERMERCADO BOA COMPRA LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, NULL, 9, NULL, NULL, NULL, NULL,
   NULL, 55, NULL),
  (29103, 1, '55', 1, 29103, 'D', 1, 0, 'FE', 29103, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 3000.00,
   'ATACADAO CENTRO OESTE LTDA', 'COMPRA PARA INDUSTRIALIZACAO', 2, NULL, 9, NULL, NULL, NULL, NULL,
   NULL, 55, '90'),
  (29104, 1, '55', 1, 29104, 'D', 1, 1, 'S', 29104, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 850.50,
   'ATACADAO CENTRO OESTE LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 2, NULL, 9, NULL, NULL, NULL, NULL,
   NULL, 55, '90'),
  (29105, 1, '55', 1, 29105, 'D', 1, 1, 'S', 29105, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 200.00,
   'ATACADAO CENTRO OESTE LTDA', 'VENDA PARA FIM ESPECIFICO DE EXPORTACAO', 2, NULL, 9, NULL, NULL, NULL, NULL,
   NULL, 55, '90'),
  (29106, 1, '55', 1, 29106, 'D', 1, 1, 'S', 29106, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 300.00,
   'SUPERMERCADO BOA COMPRA LTDA', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, NULL, 9, NULL, NULL, NULL, NULL,
   NULL, 55, '17');
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
 WHERE id_nota_fiscal BETWEEN 29101 AND 29106;
UPDATE kovra_nfe.nota_fiscal SET marca = 'FRIGOVALE' WHERE id_nota_fiscal = 29104;

-- The export order's category (sub-operation 'EXP') is the tests' own: other tests count
-- the demo categories.
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao)
VALUES (29102, 1, 1001, NULL, trunc(oracle.sysdate())), (29105, 1, 1002, NULL, trunc(oracle.sysdate()));
INSERT INTO kovra_fin.credenciadora_cartao (id_credenciadora_cartao, nome, cnpj) VALUES (29101, 'CIELO', '01027058000191');
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, id_credenciadora_cartao) VALUES
  (29101, 'CARTAO DE CREDITO', 'CT', 29101);
INSERT INTO kovra_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, valor,
    status, data_evento, bandeira, codigo_autorizacao) VALUES
  (29101, 29102, 'A', 500.00, 1, trunc(oracle.sysdate()), 'Mastercard', '000111'),
  (29102, 29102, 'C', 500.00, 1, trunc(oracle.sysdate()), 'Visa', '123456');
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, sequencial_pedido, situacao, valor_total, id_especie_cobranca) VALUES
  (29101, 1, 29101, '1', trunc(oracle.sysdate()), 1001, 29101, NULL, 'G', 1000.00, NULL),
  (29102, 1, 29102, '1', trunc(oracle.sysdate()), 1001, 29102, 29102, 'G', 500.00, 29101),
  (29104, 1, 29104, '1', trunc(oracle.sysdate()), 1002, 29104, NULL, 'G', 850.50, NULL),
  (29105, 1, 29105, '1', trunc(oracle.sysdate()), 1002, 29105, 29105, 'G', 200.00, NULL),
  (29106, 1, 29106, '1', trunc(oracle.sysdate()), 1001, 29106, NULL, 'G', 300.00, NULL);

INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm,
    cfop, unidade, quantidade, valor_unitario, valor_total, pedido_cliente, item_pedido_cliente, cst_icms, modalidade_bc,
    base_icms, aliquota_icms, valor_icms, cst_pis, aliquota_pis, valor_pis, cst_cofins, aliquota_cofins, valor_cofins) VALUES
  (2910101, 29101, 1, '1001', 'DIANTEIRO BOVINO RESFRIADO', '02012020', '6101', 'KG', 50.0000, 20.0000000000, 1000.00,
   'PC-29101', NULL, '000', 3, 1000.00, 12.0000, 120.00, '01', 1.6500, 16.50, '01', 7.6000, 76.00),
  (2910201, 29102, 1, '1003', 'PICANHA BOVINA RESFRIADA', '02013000', '6101', 'KG', 25.0000, 20.0000000000, 500.00,
   NULL, NULL, '000', 3, 500.00, 12.0000, 60.00, '01', 1.6500, 8.25, '01', 7.6000, 38.00),
  (2910301, 29103, 1, '8001', 'TRIPA SALGADA IMPORTADA', '05040011', '3101', 'KG', 100.0000, 30.0000000000, 3000.00,
   NULL, NULL, '141', NULL, NULL, NULL, NULL, '07', NULL, NULL, '07', NULL, NULL),
  (2910401, 29104, 1, '1004', 'ALCATRA BOVINA RESFRIADA', '02013000', '5101', 'KG', 40.0000, 20.0000000000, 800.00,
   NULL, NULL, '041', NULL, NULL, NULL, NULL, '07', NULL, NULL, '07', NULL, NULL),
  (2910501, 29105, 1, '1004', 'ALCATRA BOVINA RESFRIADA', '02013000', '5501', 'KG', 10.0000, 20.0000000000, 200.00,
   NULL, NULL, '041', NULL, NULL, NULL, NULL, '07', NULL, NULL, '07', NULL, NULL),
  (2910601, 29106, 1, '1003', 'PICANHA BOVINA RESFRIADA', '02013000', '5101', 'KG', 15.0000, 20.0000000000, 300.00,
   NULL, NULL, '041', NULL, NULL, NULL, NULL, '07', NULL, NULL, '07', NULL, NULL);

UPDATE kovra_nfe.item_nota_fiscal SET valor_frete = 40.00, valor_seguro = 8.00, valor_outras_despesas = 2.50,
       cest = '1709500', codigo_beneficio = 'GO821001', valor_tributos = 121.28
 WHERE id_item_nota_fiscal = 2910401;

-- The import's declaration with two additions.
INSERT INTO kovra_nfe.item_nota_fiscal_di (id_item_nota_fiscal, numero_di, data_di, local_desembaraco, uf_desembaraco,
    data_desembaraco, via_transporte, valor_afrmm, intermedio, codigo_exportador) VALUES
  (2910301, '2612345678', oracle.to_date('01/12/2026', 'dd/mm/yyyy'), 'PORTO DE SANTOS', 'SP',
   oracle.to_date('05/12/2026', 'dd/mm/yyyy'), 1, 125.50, 1, 'EXP-AR-01');
INSERT INTO kovra_nfe.item_nota_fiscal_adicao (id_item_nota_fiscal, numero_adicao, sequencia, codigo_fabricante) VALUES
  (2910301, 1, 1, 'FAB-AR-01'), (2910301, 2, 1, 'FAB-AR-02');
-- A drawback without an export registration.
INSERT INTO kovra_nfe.item_nota_fiscal_exportacao (id_item_nota_fiscal, indireta, numero_drawnback) VALUES
  (2910401, 0, '20260000123');
-- Three containers of the export order, each with the exporter's note.
INSERT INTO kovra_ven.container (sequencial_container, sequencial_pedido, numero_container, exportacao_indireta) VALUES
  (29105, 29105, 'MSKU2910501', 1), (29106, 29105, 'MSKU2910602', 1), (29107, 29105, 'MSKU2910703', 1);
INSERT INTO kovra_ven.container_export_indireta (sequencial_container, chave_nfe, numero_re) VALUES
  (29105, '52261211222333000181550010000291051000291059', '2612345'),
  (29106, '52261211222333000181550010000291061000291064', NULL),
  (29107, '52261211222333000181550010000291071000291070', '261234567890123');

-- Instalments of the first sale: the zero one is left out of the text.
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
    data_emissao, data_vencimento, valor, id_especie_cobranca, sequencial_nota_saida) VALUES
  (29101, 1, '29101', 1, 1001, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 30, 500.00, NULL, 29101),
  (29102, 1, '29101', 2, 1001, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 60, 0.00, NULL, 29101),
  (29103, 1, '29101', 3, 1001, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 90, 500.00, NULL, 29101);
-- The recipient of the card sale may download its XML.
INSERT INTO kovra_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal, id_entidade) VALUES (29102, 2);
