-- Stand-alone notes for Roscalia's two forms (192500-192999), ready for printing ('G'), of
-- company 33 (counter 9000: the first print numbers them 9001 on), customer 1002:
--   192501  the older form (ex_impressao_nota_avulsa_roscalia): two items, one description of
--           60 characters, a body observation of 100 characters, two titles; its order
--           category 192500 brings two ICMS-group observations into the body, one of 60
--           characters (two rows in the compressed font);
--   192502  the newer form (ex_ImpressaoNotaAvulsaRoscaliaNovo): 15 items with their IPI, so
--           the 15th goes on a second sheet under "DE TRANSPORTE"; one item without ICMS rate;
--           no carrier.
-- Rural property 192500 of the cooperative, with a quote in its address and without district,
-- is the one a clerk may choose on the list (kovra-host --propriedade 192500).
INSERT INTO kovra_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, inscricao_estadual, endereco, bairro,
  cidade, cep, uf, cnpj) VALUES
  (192500, 'GO-1925001', NULL, 'SITIO D''AGUA LIMPA, KM 4', NULL, 'RIO VERDE', '75905000', 'GO', '11222333000181');

INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, operacao, permite_nota_avulsa)
VALUES (192500, 'VENDA AVULSA ROSCALIA', 1, 'V', 1);
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop,
  sequencial_categoria_pedido, destino, observacao) VALUES
  (192501, 1, '000', '5101', 192500, 'CO', 'MERCADORIA COM INSPECAO FEDERAL, TRANSPORTE SOB REFRIGERACAO'),
  (192502, 1, '000', '5101', 192500, 'CO', 'ICMS RECOLHIDO NA ORIGEM');

INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_categoria_pedido, valor_total, total_produtos, frete, tipo_frete,
  despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, sequencial_transportadora,
  placa_veiculo, observacoes_corpo) VALUES
  (192501, 33, 9600, '2', 'NF', DATE '2026-12-19', TIMESTAMP '2026-12-19 08:30:00', 1002, 'G', 'M', 192500, 1640.00,
   1600.00, 40.00, 'C', 0, 0, 16, 'CAIXAS', 170.00, 160.00, 191001, 'KVR-3E90',
   rpad('CARGA EMBARCADA EM CAMINHAO FRIGORIFICO LACRADO, LACRE 5125. ', 100, 'CONFERIDA ')),
  (192502, 33, 9651, '2', 'NF', DATE '2026-12-19', TIMESTAMP '2026-12-19 09:15:00', 1002, 'G', 'M', 90001, 1657.50,
   1575.00, 0, 'F', 0, 82.50, 15, 'CAIXAS', 160.00, 150.00, NULL, NULL, NULL);
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao,
  codigo_situacao_tributaria, icms, ipi, ipi_valor) VALUES
  (192501, 192501, 1001, 'KG', 100, 100, 'DIANTEIRO BOVINO RESFRIADO', 10.00, 1000.00, 5101, '000', 12, 0, 0),
  (192502, 192501, 2001, 'KG', 60, 60, rpad('PICANHA BOVINA RESFRIADA EM PECAS ', 60, 'EMBALADA '), 10.00, 600.00, 5101,
   '000', 12, 0, 0);
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao,
  codigo_situacao_tributaria, icms, ipi, ipi_valor)
  SELECT 192600 + k, 192502, 1002, 'KG', 10, 10, 'TRASEIRO BOVINO RESFRIADO LOTE ' || k, 10.50, 105.00, 5101, '000',
         CASE WHEN k = 15 THEN NULL ELSE 12 END, 5, 5.50
    FROM generate_series(1, 15) k;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota,
  imposto_debitado, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, observacao)
VALUES (192501, 0, 'ICMS', 1600.00, 12, 192.00, 192501, 1, 1, 5101, NULL),
       (192502, 0, 'ICMS', 1470.00, 12, 176.40, 192502, 1, 1, 5101, NULL);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor) VALUES
  (192951, 33, '0-1', 1, 1002, DATE '2026-12-19', DATE '2027-01-02', 820.00),
  (192952, 33, '0-2', 2, 1002, DATE '2026-12-19', DATE '2027-01-16', 820.00),
  (192961, 33, '0-1', 1, 1002, DATE '2026-12-19', DATE '2027-01-02', 1657.50);
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (192951, 192501), (192952, 192501), (192961, 192502);
