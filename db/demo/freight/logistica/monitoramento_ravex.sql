-- Trip monitoring with the route planner: company 77 (VALE DO BOI) on layout "X", its
-- provider's API in the integration registry (tripplanner), and its invoiced load list
-- 171101 of today: three orders, their authorised NF-e with two items each, the first with
-- an authorised CT-e; its truck, the truck's owner, the customers (one delivering at a place
-- of its own) and the products are known to the provider by the ids kept here.
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade,
    endereco, numero, bairro, cidade, cep, id_pais) VALUES
  (77, 'FRIGORIFICO VALE DO BOI LTDA', 'VALE DO BOI', '17.177.177/0001-50', '171771771', 'MT', 'FRIG',
   'RODOVIA BR-163 KM 771', '771', 'ZONA INDUSTRIAL', 'RONDONOPOLIS', '78700-000', 1);

INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, dominio, usuario, senha) VALUES
  (171001, 'Ravex', 'http://127.0.0.1:18177/ravex/api', NULL, 'kovra.demo', 'ravex-demo');
INSERT INTO kovra_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (171001, 171001, 'Authenticate', '/oauth/token'),
  (171002, 171001, 'localizarViagemFaturadaIdentificador', '/viagem-faturada/identificador/'),
  (171003, 171001, 'enviarViagemFaturada', '/viagem-faturada'),
  (171004, 171001, 'localizarEntrega', '/viagem-faturada/:id_viagem_monitoramento/entrega/:id_integracao_ravex_pedido'),
  (171005, 171001, 'enviarEntregas', '/viagem-faturada/:id_viagem_monitoramento/entrega'),
  (171006, 171001, 'enviarNotasFiscais',
   '/viagem-faturada/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/nota-fiscal'),
  (171007, 171001, 'enviarItensNotasFiscais',
   '/viagem-faturada/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/nota-fiscal/:id_integracao_monitoramento_nota/item'),
  (171008, 171001, 'cancelarViagemFaturada', '/viagem-faturada/:id_viagem_monitoramento/cancelamento');

INSERT INTO kovra_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao, versao_xml_nfe, tipo_nome_cliente,
    utiliza_monitoramento_viagem, layout_integracao, id_api_ravex, id_embarcador_ravex, id_empresa_ravex) VALUES
  (77, 1, '4.00', 'R', 1, 'X', 171001, 171055, 171066);

INSERT INTO kovra_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex) VALUES
  (171001, 'TRANSPORTADORA VALE DO BOI LTDA', '17.187.187/0001-07', 'RX-OW-171001');
INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, capacidade_carga, ativo_inativo,
    id_tipo_frota, tipo_rodado, codigo_proprietario, id_integracao_ravex) VALUES
  (171001, 'CAMINHAO BAU FRIGORIFICO VALE DO BOI', 'RVX1A77', 'MT', 14000, 'A', 1, '01', 171001, 'RX-VE-171001');

INSERT INTO kovra_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (171001, 'ATACADO'), (171002, 'VAREJO');
INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, nome_fantazia, uf, endereco, numero, bairro, cidade, cep, cgc,
    latitude, longitude, sequencial_tipo_cliente, id_integracao_ravex) VALUES
  (171001, 'ATACADAO DO CERRADO LTDA', 'ATACADAO DO CERRADO', 'MT', 'AVENIDA DO CPA', '1710', 'CENTRO NORTE', 'CUIABA',
   '78005-000', '17.197.197/0001-30', '-15.5961', '-56.0967', 171001, 'RX-PR-171001'),
  (171002, 'MERCADO PANTANAL LTDA', 'PANTANAL', 'MT', 'RUA CUIABA', '1711', 'CENTRO', 'VARZEA GRANDE', '78110-000',
   '17.207.207/0001-40', '-15.6467', '-56.1322', 171002, 'RX-PR-171002'),
  (171003, 'ACOUGUE RIO VERMELHO LTDA', 'RIO VERMELHO', 'MT', 'AVENIDA LIONS INTERNACIONAL', '1712', 'VILA AURORA',
   'RONDONOPOLIS', '78740-000', '17.217.217/0001-50', '-16.4673', '-54.6372', 171002, 'RX-PR-171003');
INSERT INTO kovra_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero, bairro, cidade, uf,
    cep, latitude, longitude) VALUES
  (171001, 171002, 'DEPOSITO DISTRITO', 'AVENIDA DAS INDUSTRIAS', '1713', 'DISTRITO INDUSTRIAL', 'CUIABA', 'MT',
   '78098-000', '-15.6521', '-56.0170');

INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, peso_bruto, id_integracao_ravex)
  VALUES (171001, '171001', 'CARNE BOVINA TRASEIRO KG', 171001, 1, 'RX-PD-171001'),
         (171002, '171002', 'COSTELA BOVINA CAIXA 20KG', 171002, 20.5, 'RX-PD-171002');

-- the load list came from the provider's route RT-171101
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, placa_veiculo, uf_placa,
    numero_lacre, codigo_modalidade_frete, codigo_veiculo, horario_saida, km_final, id_integracao_ravex) VALUES
  (171101, 77, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 6.0/24, 'A', 'RVX1A77', 'MT', 'L-171101', 0, 171001,
   '06:00', 182.5, 'RT-171101');
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento,
    sequencial_local_entrega)
  SELECT 171100 + n, 171100 + n, 77, 171000 + n, 1, trunc(oracle.sysdate()), 171101, 'F', 1, 1, n,
         CASE WHEN n = 2 THEN 171001 END
    FROM generate_series(1, 3) n;
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario, expedido)
  SELECT p.sequencial_pedido * 10 + i, p.sequencial_pedido, 171000 + i, CASE i WHEN 1 THEN 202.5 ELSE 10 END,
         CASE i WHEN 1 THEN 202.5 ELSE 205 END, 1, CASE i WHEN 1 THEN 202.5 ELSE 10 END,
         CASE i WHEN 1 THEN 202.5 ELSE 10 END, CASE i WHEN 1 THEN 202.5 ELSE 205 END, CASE i WHEN 1 THEN 204 ELSE 210 END,
         CASE i WHEN 1 THEN 29.90 ELSE 410.00 END, 1
    FROM kovra_ven.pedido p, generate_series(1, 2) i WHERE p.sequencial_romaneio = 171101;
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, situacao, origem, data_saida, sequencial_pedido, sequencial_romaneio, valor_total, peso_bruto,
    peso_liquido, quantidade_volumes, uf, uf_dest, usuario_criacao, data_criacao)
  SELECT p.sequencial_pedido, 77, p.sequencial_pedido - 170000, '1', trunc(oracle.sysdate()), p.codigo_cliente,
         p.sequencial_pedido, 'I', 'A', trunc(oracle.sysdate()), p.sequencial_pedido, 171101, 3250.50, 612.5, 600, 12,
         'MT', 'MT', 'FATURISTA', trunc(oracle.sysdate()) + 5.0/24
    FROM kovra_ven.pedido p WHERE p.sequencial_romaneio = 171101;
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao, forma_emissao,
    sequencial_nota_saida, data_emissao, valor_total)
  SELECT sequencial_nota_saida, 77, '55', 1, nota_saida, 'A', 1, sequencial_nota_saida, data_emissao, valor_total
    FROM kovra_mat.nota_saida WHERE sequencial_romaneio = 171101;
INSERT INTO kovra_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, unidade_medida, quantidade,
    quantidade_volumes, valor_unitario)
  SELECT id_nota_fiscal * 10 + 1, id_nota_fiscal, 171001, 'KG', 202.5, 2, 29.90 FROM kovra_nfe.nota_fiscal
   WHERE sequencial_nota_saida BETWEEN 171101 AND 171103
  UNION ALL
  SELECT id_nota_fiscal * 10 + 2, id_nota_fiscal, 171002, 'CX', 10, 10, 410.00 FROM kovra_nfe.nota_fiscal
   WHERE sequencial_nota_saida BETWEEN 171101 AND 171103;
-- the first order's freight bill, authorised
INSERT INTO kovra_fis.cte_viagem (id_cte_viagem, codigo_empresa, sequencial_romaneio, placa, data_viagem) VALUES
  (171001, 77, 171101, 'RVX1A77', trunc(oracle.sysdate()));
INSERT INTO kovra_fis.cte (id_cte, codigo_empresa, numero_documento, serie, data_emissao, situacao, valor_total_carga) VALUES
  (171001, 77, 171001, 1, trunc(oracle.sysdate()) + 5.5/24, 'A', 3250.50);
INSERT INTO kovra_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, id_cte) VALUES
  (171001, 171001, 171101, 171001);

-- Route planning of company 77 ("Vendas" > "Roteirização de Pedidos"): the planner's resources,
-- the standard freight, two trucks not yet registered (one of a fleet type the planner does not
-- know, one whose plate the register writes with a blank) and three approved orders without
-- load list for tomorrow, one delivering at the customer's own delivery place.
INSERT INTO kovra_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
    ponteiro_integracao) VALUES
  (171011, 171001, 'enviarTipoVeiculo', '/tipo-veiculo', NULL),
  (171012, 171001, 'localizarTransportadora', '/transportadora/', NULL),
  (171013, 171001, 'enviarVeiculo', '/veiculo', NULL),
  (171014, 171001, 'enviarGrupoReferencia', '/grupo-referencia', NULL),
  (171015, 171001, 'obterEstado', '/estado/:pais/:sigla', NULL),
  (171016, 171001, 'obterCidade', '/cidade/:estadoId/:nome', NULL),
  (171017, 171001, 'enviarPontoReferencia', '/ponto-referencia', NULL),
  (171018, 171001, 'enviarProdutos', '/produto', NULL),
  (171019, 171001, 'enviarPedido', '/pedido', NULL),
  (171020, 171001, 'enviarItensPedido', '/pedido/:id_pedido/item', NULL),
  (171021, 171001, 'obterRotas', '/rotas?', to_char(trunc(oracle.sysdate()), 'DD/MM/YYYY HH24:MI:SS')),
  (171022, 171001, 'obterItensRota', '/rotas/:id_rota/itens', NULL),
  (171023, 171001, 'cancelarRota', '/rotas/:roteiro_integracao_ravex/cancelamento', NULL),
  (171024, 171001, 'cancelarPedido', '/rotas/:roteiro_integracao_ravex/pedidos/cancelamento', NULL);
UPDATE kovra_ven.parametros SET frete_padrao = 1 WHERE codigo_empresa = 77;

INSERT INTO kovra_fro.tipo_frota (id_tipo_frota, descricao, capacidade_kg, capacidade_m3) VALUES
  (171001, 'TRUCK BAU REFRIGERADO', 14000, 42.5);
INSERT INTO kovra_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) VALUES
  (171002, 'FROTA PROPRIA VALE DO BOI', NULL);
INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, capacidade_carga, ativo_inativo,
    id_tipo_frota, tipo_rodado, codigo_proprietario, tara_kg) VALUES
  (171002, 'TRUCK BAU VALE DO BOI 1', 'RVX 2B77', 'MT', 14000, 'A', 171001, '02', 171002, 7800),
  (171003, 'TRUCK BAU VALE DO BOI 2', 'RVX3C77', 'MT', 14000, 'A', 171001, '03', 171002, 8100);

INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, data_entrega, situacao, codigo_condicao_pagamento, sequencial_local_entrega)
  SELECT 171200 + n, 171200 + n, 77, 171000 + n, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 6.0/24, 'A', 1,
         CASE WHEN n = 2 THEN 171001 END
    FROM generate_series(1, 3) n;
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario, expedido)
  SELECT p.sequencial_pedido * 10 + 1, p.sequencial_pedido, 171001, 150, 150, 1, 150, 0, 150, 151.5, 29.90, 0
    FROM kovra_ven.pedido p WHERE p.sequencial_pedido BETWEEN 171201 AND 171203;
