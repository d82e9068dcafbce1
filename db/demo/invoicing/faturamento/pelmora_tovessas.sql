-- Notes of the Pelmora layout (33301: the products of note 33001 with six titles that flow
-- over two lines) and of Tovessas' service stand-alone notes (33351: descriptions of 100 and
-- 169 characters, a service without quantity and a body observation; 33352: a foreign
-- customer), each service note with its fiscal document and ISS row.
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional) VALUES
  (33301, 2, 33001, 1, DATE '2026-12-01', 33001, 33301, 'F', 0);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
  peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes,
  observacoes_corpo)
  SELECT 33301, codigo_empresa, 3, serie, especie, data_emissao, data_saida, codigo_cliente, situacao, origem,
         sequencial_romaneio, 33301, valor_total, total_produtos, peso_liquido, peso_bruto, quantidade_volumes,
         especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes, observacoes_corpo
    FROM kovra_mat.nota_saida WHERE sequencial_nota_saida = 33001;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT id_item_saida_produto + 300, 33301, sequencial_produto, quantidade, peso, valor_unitario, valor_total,
         codigo_situacao_tributaria, cfop, tipo_unidade_medida
    FROM kovra_ven.item_saida_produto WHERE sequencial_nota_saida = 33001;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado)
  SELECT id_tributacao_saida + 300, id_item_saida_produto + 300, imposto, base_calculo, aliquota, imposto_debitado
    FROM kovra_fis.tributacao_saida WHERE id_item_saida_produto BETWEEN 33001 AND 33003;
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida, sequencial_pedido)
  SELECT 33300 + p, 2, '0-' || p, p, 33001, DATE '2026-12-01', DATE '2026-12-01' + 14 * p, 1301.67, 33301, 33301
    FROM generate_series(1, 6) p;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT 33300 + p, 33301 FROM generate_series(1, 6) p;

-- Tovessas' service notes, already numbered (the layout prints their own number).
INSERT INTO kovra_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, cfop)
  SELECT 5933, 'S', 'PRESTACAO DE SERVICO - ISSQN', '5933'
   WHERE NOT EXISTS (SELECT 1 FROM kovra_mat.natureza_operacao WHERE cfop = '5933');
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao) VALUES
  (33351, 2, '55', 1, 4101, 'E'), (33352, 2, '55', 1, 4102, 'E');
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, valor_total, total_produtos, observacoes_corpo, id_nota_fiscal) VALUES
  (33351, 2, 4101, '1', 'NF', DATE '2026-12-02', DATE '2026-12-02', 33001, 'I', 'M', 2350.00, 2350.00,
   'SERVICO PRESTADO NAS DEPENDENCIAS DO CLIENTE CONFORME CONTRATO 45/2026. ISS RETIDO NA FONTE CONFORME LEGISLACAO '
   || 'MUNICIPAL VIGENTE. PAGAMENTO EM 28 DIAS DA EMISSAO.', 33351),
  (33352, 2, 4102, '1', 'NF', DATE '2026-12-02', DATE '2026-12-02', 33002, 'I', 'M', 800.00, 800.00, NULL, 33352);
INSERT INTO kovra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
  codigo_unidade_medida, quantidade, peso, descricao, valor_unitario, valor_total, codigo_natureza_operacao) VALUES
  (33351, 33351, 901, 'HR', 10, NULL,
   rpad('DESOSSA TERCEIRIZADA DE DIANTEIRO BOVINO EM SALA CLIMATIZADA, COM EMBALAGEM A VACUO E ROTULAGEM', 100, '.'),
   95.00, 950.00, 5933),
  (33352, 33351, 902, 'KG', 0, 1000,
   rpad('CONGELAMENTO RAPIDO EM TUNEL DE CARCACAS E CORTES DO CLIENTE, COM CONTROLE DE TEMPERATURA REGISTRADO '
        || 'EM PLANILHA PROPRIA E LAUDO DE CONFORMIDADE EMITIDO PELO RESPONSAVEL TECNICO DO', 168, '.') || 'X',
   1.00, 1000.00, 5933),
  (33353, 33351, 903, 'UN', 0, NULL, 'VISITA TECNICA DE ACOMPANHAMENTO', 400.00, 400.00, 5933),
  (33354, 33352, 901, 'HR', 8, NULL, 'DESOSSA TERCEIRIZADA', 100.00, 800.00, 5933);
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado,
  sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, observacao) VALUES
  (33351, 0, 'ISS', 2350.00, 5, 117.50, 33351, 11, 1, 5933, 'ISS RETIDO NA FONTE'),
  (33352, 0, 'ISS', 800.00, 5, 40.00, 33352, 11, 1, 5933, 'ISS');
