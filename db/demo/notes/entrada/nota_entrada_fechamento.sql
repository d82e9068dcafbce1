-- Incoming invoices of the closing and the divergence check (rows 103000-103999): three
-- notes of supplier 102500, each delivering its own order of ten boxes at 2.50, that a
-- save leaves in D (twelve boxes), V (2.60 a box) and F (as ordered); entered 90 days
-- back, outside the browser's default period, like the tax-case notes. A closed ICMS
-- period (last year's December), a finished inventory of another warehouse, the users who
-- may release warnings and the materials parameters that ask for them.
INSERT INTO kovra_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor,
    data_emissao, previsao_entrega, valor_total, codigo_indice, enviada, aprovado, valor_descontos, valor_acrescimos, ipi,
    frete, codigo_empenho, ano_processo, numero_processo, forma_pagamento) VALUES
  (2026, 103001, 'OC-103001', 1, 102500, current_date - 95, current_date - 90, 25.00, 1, 1, 'S', 0, 0, 0, 0, NULL, NULL, NULL, 'A VISTA'),
  (2026, 103002, 'OC-103002', 1, 102500, current_date - 95, current_date - 90, 25.00, 1, 1, 'S', 0, 0, 0, 0, NULL, NULL, NULL, 'A VISTA'),
  (2026, 103003, 'OC-103003', 1, 102500, current_date - 95, current_date - 90, 25.00, 1, 1, 'S', 0, 0, 0, 0, NULL, NULL, NULL, 'A VISTA');
INSERT INTO kovra_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
    codigo_unidade_medida, quantidade, quantidade_recebida, valor_unitario, valor_total, frete, valor_icms_st, valor_ipi,
    desconto_valor, acrescimo_valor, aprovado) VALUES
  (103001, 2026, 103001, 102501, 'UN', 10, 0, 2.50, 25.00, 0, 0, 0, 0, 0, 1),
  (103002, 2026, 103002, 102501, 'UN', 10, 0, 2.50, 25.00, 0, 0, 0, 0, 0, 1),
  (103003, 2026, 103003, 102501, 'UN', 10, 0, 2.50, 25.00, 0, 0, 0, 0, 0, 1);
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete) VALUES
  (103001, 1, 93001, '1', 'NF', 102500, 100001, current_date - 91, current_date - 90, 30.00, 30.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (103002, 1, 93002, '1', 'NF', 102500, 100001, current_date - 91, current_date - 90, 26.00, 26.00, 'A', 'M', 1, 0, 100001, 'N', 'C'),
  (103003, 1, 93003, '1', 'NF', 102500, 100001, current_date - 91, current_date - 90, 25.00, 25.00, 'A', 'M', 1, 0, 100001, 'N', 'C');
INSERT INTO kovra_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra, data_emissao) VALUES
  (103001, 2026, 103001, current_date - 95), (103002, 2026, 103002, current_date - 95), (103003, 2026, 103003, current_date - 95);
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
    quantidade, quantidade_und, quantidade_conversao, unidade_entrada, valor_unitario, valor_unitario_item, valor_total,
    valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe,
    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, codigo_base_credito,
    codigo_tipo_credito, utilizacao) VALUES
  (103001, 103001, 102501, 91001, 12, 12, 12, 'UN', 2.50, 2.50, 30.00, 30.00, 1102, '090', 0, 0, 0, '03', '70', '70', 0, 0, 'C'),
  (103002, 103002, 102501, 91001, 10, 10, 10, 'UN', 2.60, 2.60, 26.00, 26.00, 1102, '090', 0, 0, 0, '03', '70', '70', 0, 0, 'C'),
  (103003, 103003, 102501, 91001, 10, 10, 10, 'UN', 2.50, 2.50, 25.00, 25.00, 1102, '090', 0, 0, 0, '03', '70', '70', 0, 0, 'C');

-- a period closed long ago: the month of a year and a month back, before every note of the demo
INSERT INTO kovra_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, data_fechamento) VALUES
  (103001, 1, date_trunc('month', current_date) - interval '13 months', date_trunc('month', current_date) - interval '12 months' - interval '1 day',
   date_trunc('month', current_date) - interval '12 months' + interval '10 days');
INSERT INTO kovra_pcp.inventario (id_inventario, codigo_almoxarifado, situacao, data_base_estoque, data_fim_contagem) VALUES
  (103001, 91001, 2, current_date - 200, current_date - 200);

INSERT INTO kovra_mat.parametro_materiais_usuario_cp (codigo_empresa, usuario) VALUES (1, 'SUPERVISOR');
