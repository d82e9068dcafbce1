-- Transport demo. Load list 2150 goes out with a carrier that issues its MDF-e
-- automatically, so its detail shows the page "Transporte" with toll vouchers and a term
-- freight payment; load list 2151 ships an export-by-batch order whose items leave from
-- a batch-formation note already partly exported.
-- The entities are the demo's own: carriers, crew and customers point at them.
UPDATE kovra_fin.cliente SET cep = '01001-000' WHERE codigo_cliente = 1001;
UPDATE kovra_fin.cliente SET cep = '75901-010' WHERE codigo_cliente = 1002;
UPDATE kovra_fin.cliente SET nome_fantazia = 'NORTE ALIMENTOS' WHERE codigo_cliente = 1004;
INSERT INTO kovra_fin.cep (cep, logradouro) VALUES
  ('75900-000', 'AVENIDA PRESIDENTE VARGAS'), ('75901-010', 'RUA AUGUSTA'), ('01001-000', 'PRACA DA SE'),
  ('75133-600', 'AVENIDA BRASIL NORTE')
  ON CONFLICT (cep) DO NOTHING;

INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade, gera_mdfe_automatico,
    gerar_conhecimento_transporte, mdfe_gerar) VALUES
  (21501, 'RODOFRIO TRANSPORTES LTDA', '08.338.127/0001-27', 7, 1, 0, 1),
  (21502, 'TRANSPORTES PARADOS LTDA', '27.865.757/0001-02', 3, 0, 0, 0),
  (21503, 'CTE LOGISTICA LTDA', '60.746.948/0001-12', 6, 0, 1, 0);
INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome, username, id_entidade) VALUES
  (21501, 'JOAO BATISTA MOTA', NULL, 10),
  (21502, 'PEDRO HENRIQUE SOUZA', NULL, 11),
  (21503, 'LUIS CARLOS AFASTADO', NULL, 3),
  (21504, 'MARCOS VINICIUS ROCHA', NULL, 12);
-- A truck of the own fleet with its driver and delivery man, a third party's trailer
-- truck with a driver only, and a truck out of service.
INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, placa_carreta, uf_placa, capacidade_carga,
    ativo_inativo, id_tipo_frota, condicao_equipamento) VALUES
  (21501, 'TRUCK BAU REFRIGERADO', 'TRP1A21', NULL, 'GO', 14000, 'A', 1, 'P'),
  (21502, 'CARRETA SIDER REFRIGERADA', 'TRP2B21', 'TRP2B22', 'GO', 30000, 'A', 2, 'T'),
  (21503, 'TRUCK BAU EM MANUTENCAO', 'TRP3C21', NULL, 'GO', 12000, 'I', 1, 'P');
INSERT INTO kovra_ven.parametro_equipamento (codigo_equipamento, codigo_motorista, codigo_entregador) VALUES
  (21501, 21501, 21502), (21502, 21504, NULL);
INSERT INTO kovra_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao) VALUES
  (21501, 21501, 'GOIANIA ZONA SUL'), (21502, 21502, 'RIO VERDE CENTRO');
-- CT-e orders of the CT-e carrier: open with balance, closed, cancelled, used up.
INSERT INTO kovra_fis.cte_pedido (id_cte_pedido, codigo_empresa, data_emissao, id_remetente, id_emitente, situacao,
    valor_pedido, valor_utilizado) VALUES
  (21501, 1, trunc(oracle.sysdate()) - 5, 6, 6, 'P', 5000, 1200),
  (21502, 1, trunc(oracle.sysdate()) - 9, 6, 6, 'F', 3000, 3000),
  (21503, 1, trunc(oracle.sysdate()) - 7, 6, 6, 'C', 2000, 0),
  (21504, 1, trunc(oracle.sysdate()) - 3, 6, 6, 'A', 800, 800);

-- The manifest's defaults of the plant: refrigerated cargo, front quarter, postal codes filled.
UPDATE kovra_ven.parametros SET tipo_carga = '03', seq_produto_predominante = 1, preencher_cep_automaticamente = 1
 WHERE codigo_empresa = 1;
UPDATE kovra_mat.material SET tipo_material = 'M', padrao_codigo_barra = 'EAN', codigo_barra = '7898765432103'
 WHERE codigo_material = 101;

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo,
    uf_placa, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, codigo_motorista, codigo_entregador,
    horario_saida, observacoes) VALUES
  (2150, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 13.0/24, trunc(oracle.sysdate()) + 1, 'A', 'TRP1A21', 'GO', 1,
   21501, 21501, 21501, 21502, '13:00', 'Carga com MDF-e'),
  (2151, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 14.0/24, trunc(oracle.sysdate()) + 1, 'A', NULL, NULL, 1,
   1, NULL, NULL, NULL, '14:00', 'Exportação por formação de lote');
-- The discontinued export category ships by batch formation.
UPDATE kovra_ven.categoria_pedido SET venda_exportacao_lote = 1 WHERE sequencial_categoria_pedido = 3;
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento) VALUES
  (21501, 121501, 1, 1001, 1, trunc(oracle.sysdate()), 2150, 'A', 1, 1, 2),
  (21502, 121502, 1, 1002, 1, trunc(oracle.sysdate()), 2150, 'A', 1, 1, 1),
  (21503, 121503, 1, 1004, 3, trunc(oracle.sysdate()), 2151, 'A', 2, 1, 1),
  (21504, 121504, 1, 1004, 3, trunc(oracle.sysdate()) - 2, NULL, 'A', 2, 1, NULL);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario, expedido) VALUES
  (21501, 21501, 1, 10, 800, 1, 10, 10, 800, 815, 21.50, 1),
  (21502, 21502, 3, 20, 400, 1, 20, 20, 400, 412, 59.90, 1),
  (21503, 21503, 3, 100, 100, 1, 100, 100, 100, 104, 39.90, 1),
  (21504, 21503, 4, 50, 50, 1, 50, 50, 50, 52, 42.00, 1),
  (21505, 21504, 3, 100, 100, 1, 100, 100, 100, 104, 39.90, 1);

-- Batch-formation notes sent to the dry port: 21501 with picanha and rump, 21502 with ribs only.
INSERT INTO kovra_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, cfop, remessa_formacao_lote) VALUES
  (5504, 'S', 'REMESSA PARA FORMAÇÃO DE LOTE PARA EXPORTAÇÃO', '5504', 1);
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao, data_emissao,
    especie, destinatario) VALUES
  (21501, 1, '55', 1, 21501, 'A', 1, trunc(oracle.sysdate()) - 10, 'NFE', 'ARMAZEM PORTO SECO ANAPOLIS LTDA'),
  (21502, 1, '55', 1, 21502, 'A', 1, trunc(oracle.sysdate()) - 8, 'NFE', 'ARMAZEM PORTO SECO ANAPOLIS LTDA');
INSERT INTO kovra_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, cfop, quantidade, unidade_medida) VALUES
  (21501, 21501, 103, 5504, 300, 'KG'),
  (21502, 21501, 104, 5504, 80, 'KG'),
  (21503, 21502, 105, 5504, 200, 'KG');
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, situacao, origem) VALUES
  (21501, 1, 21501, '1', trunc(oracle.sysdate()) - 10, 1002, 21501, 'A', 'M'),
  (21502, 1, 21502, '1', trunc(oracle.sysdate()) - 8, 1002, 21502, 'A', 'M');
-- An earlier order already took 100 kg of picanha out of note 21501.
INSERT INTO kovra_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, codigo_material,
    quantidade_exportada, numero_re, sequencial_nota_saida) VALUES
  (nextval('kovra_ven.sq_item_pedido_expedir'), 21505, 103, 100, '26/0004417-001', 21501);

-- Toll vouchers and a term freight payment of load list 2150.
INSERT INTO kovra_fis.romaneio_vale_pedagio (id_romaneio_vale_pedagio, sequencial_romaneio, fornecedor_cnpj, num_comprovante,
    responsavel_cnpj, valor, tipo, combinacao_veicular) VALUES
  (nextval('kovra_fis.sq_romaneio_vale_pedagio'), 2150, '04.088.208/0001-65', '778812', '11.222.333/0001-81', 86.40, '01', '03'),
  (nextval('kovra_fis.sq_romaneio_vale_pedagio'), 2150, '04.088.208/0001-65', '778813', '11.222.333/0001-81', 43.20, '02', NULL);
INSERT INTO kovra_fis.romaneio_pagamento_frete (id_romaneio_pagamento_frete, sequencial_romaneio, id_responsavel_pagamento,
    tipo_pagamento, valor_total_frete, cnpj_epef, codigo_banco, agencia, digito_agencia, chave_pix, valor_contrato,
    valor_adiantamento, transporte_alto_desempenho, permite_antecipar_adiantamento, antecipacao_parcela) VALUES
  (21501, 2150, 7, 1, 2500, NULL, 237, '1234', '5', NULL, 2500, 500, 0, 1, 1);
INSERT INTO kovra_fis.rom_componentes_pag_frete (id_rom_componentes_pag_frete, id_romaneio_pagamento_frete, tipo_componente,
    valor_componente, descricao) VALUES
  (21501, 21501, '04', 2370.40, NULL), (21502, 21501, '01', 129.60, NULL);
INSERT INTO kovra_fis.romaneio_pagamento_prazo (id_romaneio_pagamento_prazo, id_romaneio_pagamento_frete, data_vencimento,
    valor_parcela) VALUES
  (21501, 21501, trunc(oracle.sysdate()) + 15, 1000), (21502, 21501, trunc(oracle.sysdate()) + 30, 1000);
