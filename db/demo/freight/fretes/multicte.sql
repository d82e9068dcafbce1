-- MultiCTe (160000-160999): the Cuiabá branch (company 2, the demo's company with the
-- integration on) hands its invoiced load lists to the transport-management sandbox
-- (kovra-sandbox "transport"): its API row with the token and the seven resources of the
-- call log, its branch code at the service and the freight account of its imported CT-e.
-- Load list 160001 carries three authorised NF-e (chilled and frozen cuts) for its own clients
-- 160001-160003, on carrier 1 with its RNTRC, driver 170002, a tractor and two registered trailers.
INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, token) VALUES
  (160001, 'MultiCTe', 'http://127.0.0.1:18081/SGT.WebService', 'multicte-demo-token');
INSERT INTO kovra_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
  (160001, 160001, 'AdicionarCarga', '/Cargas.svc'),
  (160002, 160001, 'EnviarArquivoXMLNFe', '/NFe.svc'),
  (160003, 160001, 'IntegrarNotasFiscais', '/NFe.svc'),
  (160004, 160001, 'BuscarCTesPorCarga', '/CTe.svc'),
  (160005, 160001, 'BuscarMDFesPorCarga', '/MDFe.svc'),
  (160006, 160001, 'SolicitarCancelamentoDaCarga', '/Cargas.svc'),
  (160007, 160001, 'ConsultarDetalhesCancelamentoDaCarga', '/Cargas.svc');
UPDATE kovra_ven.parametros SET id_integracao_api_multi_cte = 160001, codigo_filial_integ_multi_cte = 160
 WHERE codigo_empresa = 2;

UPDATE kovra_ven.transportadora SET rntrc = '16000160', liberacao_pagamento = 1 WHERE sequencial_transportadora = 1;
INSERT INTO kovra_fro.tipo_frota (id_tipo_frota, descricao, codigo_integracao_multi_cte) VALUES
  (160001, 'CAVALO MECANICO 6X2', 'CV6X2'),
  (160002, 'SEMIRREBOQUE FRIGORIFICO', 'SRFRIG'),
  (160003, 'SEMIRREBOQUE BITREM FRIGORIFICO', 'BTFRIG');
INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, capacidade_carga, ativo_inativo,
    id_tipo_frota, tipo_rodado, tipo_carroceria, renavam, rntrc) VALUES
  (160001, 'CAVALO MECANICO MULTICTE', 'MCT1A60', 'MT', 30000.4, 'A', 160001, '03', '00', '01600160001', '16000160'),
  (160002, 'SEMIRREBOQUE FRIGORIFICO MULTICTE', 'MCT2B60', 'MT', 25000, 'A', 160002, '00', '02', '01600160002', '16000160'),
  (160003, 'SEMIRREBOQUE BITREM MULTICTE', 'MCT-3C60', 'MT', 20000, 'A', 160003, '00', '02', '01600160003', '16000160');

INSERT INTO kovra_ven.tipo_conservacao (id_tipo_conservacao, descricao) VALUES (160001, 'Resfriado'), (160002, 'Congelado');
INSERT INTO kovra_mat.grupo (codigo_grupo, nome) VALUES (160001, 'CORTES BOVINOS');
UPDATE kovra_mat.material SET codigo_grupo = 160001, peso_liquido = 1, peso_bruto = 1.02 WHERE codigo_material IN (103, 104, 105);
UPDATE kovra_ven.produto SET id_tipo_conservacao = 160001 WHERE sequencial_produto IN (3, 4);
UPDATE kovra_ven.produto SET id_tipo_conservacao = 160002 WHERE sequencial_produto = 5;

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo,
    uf_placa, placa_carreta, placa_carreta2, numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo,
    codigo_motorista, horario_saida, id_tipo_operacao_transp, tipo_transporte, km_inicial, km_final) VALUES
  (160001, 2, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 9.0/24, trunc(oracle.sysdate()), 'A', 'MCT 1A60', 'MT',
   'MCT2B60', 'MCT3C60', 'L-160001', 0, 1, 160001, 170002, '09:00', 1, 'TE', 120500, 121130);

-- Four more load lists of the branch, on the same truck: 160002 with its second note still in
-- typing (the send is refused), 160003 whose three notes are still to be authorised by the
-- document manager ("&eDoc"), 160004 sent as cargo 160600041 whose cancellation the service
-- has still to decide (the stand-in knows it), and 160005 resolved as cargo 160600051.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, data_saida, situacao, placa_veiculo,
    uf_placa, placa_carreta, placa_carreta2, numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo,
    codigo_motorista, horario_saida, id_tipo_operacao_transp, tipo_transporte, km_inicial, km_final)
  SELECT r, 2, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 10.0/24, trunc(oracle.sysdate()), 'A', 'MCT 1A60', 'MT',
         'MCT2B60', 'MCT3C60', 'L-' || r, 0, 1, 160001, 170002, '10:00', 1, 'TE', 121130, 121500
    FROM unnest(ARRAY[160002, 160003, 160004, 160005]) r;

INSERT INTO kovra_fin.cliente (codigo_cliente, razao_social, nome_fantazia, uf, endereco, numero, bairro, cidade, cep, cgc,
    tipo_pessoa, inscricao_estadual) VALUES
  (160001, 'EMPORIO DAS CARNES CUIABA LTDA', 'EMPORIO CUIABA', 'MT', 'AVENIDA DO CPA', '1600', 'CENTRO POLITICO',
   'CUIABA', '78049-000', '16.001.160/0001-95', 'J', '13.160.001-1'),
  (160002, 'SUPERMERCADO PANTANAL LTDA', 'PANTANAL', 'MT', 'AVENIDA FERNANDO CORREA', '1602', 'COXIPO', 'CUIABA',
   '78060-000', '16.002.160/0001-00', 'J', '13.160.002-2'),
  (160003, 'ACOUGUE VARZEA GRANDE LTDA', 'VARZEA GRANDE', 'MT', 'AVENIDA COUTO MAGALHAES', '1603', 'CENTRO',
   'VARZEA GRANDE', '78110-000', '16.003.160/0001-24', 'J', '13.160.003-3');

-- one order and one note a client, loaded in the order 160001, 160002, 160003
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
    data_emissao, sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido, ordem_carregamento)
  SELECT 160000 + n, 160000 + n, 2, 160000 + n, 1, trunc(oracle.sysdate()), 160001, 'F', 1, 1, n FROM generate_series(1, 3) n
  UNION ALL SELECT 160021, 160021, 2, 160001, 1, trunc(oracle.sysdate()), 160002, 'F', 1, 1, 1
  UNION ALL SELECT 160022, 160022, 2, 160002, 1, trunc(oracle.sysdate()), 160002, 'F', 1, 1, 2
  UNION ALL SELECT 160041, 160041, 2, 160003, 1, trunc(oracle.sysdate()), 160004, 'F', 1, 1, 1
  UNION ALL SELECT 160050 + n, 160050 + n, 2, 160000 + n, 1, trunc(oracle.sysdate()), 160005, 'F', 1, 1, n
              FROM generate_series(1, 3) n;
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario, expedido)
  VALUES (160001, 160001, 3, 40, 40, 1, 40, 40, 40, 40.8, 69.90, 1),
         (160002, 160002, 4, 60, 60, 1, 60, 60, 60, 61.2, 42.00, 1),
         (160003, 160002, 5, 25, 25, 1, 25, 25, 25, 25.5, 28.50, 1),
         (160004, 160003, 5, 80, 80, 1, 80, 80, 80, 81.6, 28.50, 1),
         (160021, 160021, 3, 30, 30, 1, 30, 30, 30, 30.6, 69.90, 1),
         (160022, 160022, 4, 45, 45, 1, 45, 45, 45, 45.9, 42.00, 1),
         (160041, 160041, 5, 50, 50, 1, 50, 50, 50, 51.0, 28.50, 1),
         (160051, 160051, 3, 35, 35, 1, 35, 35, 35, 35.7, 69.90, 1),
         (160052, 160052, 4, 50, 50, 1, 50, 50, 50, 51.0, 42.00, 1),
         (160053, 160053, 5, 70, 70, 1, 70, 70, 70, 71.4, 28.50, 1);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,
    id_nota_fiscal, situacao, origem, data_saida, sequencial_pedido, sequencial_romaneio, valor_total, uf, uf_dest,
    sequencial_transportadora, peso_liquido, peso_bruto, usuario_criacao, data_criacao, chave_acesso_nfe)
  SELECT p.sequencial_pedido, 2, p.sequencial_pedido, '1', trunc(oracle.sysdate()), p.codigo_cliente, p.sequencial_pedido, 'I',
         'A', trunc(oracle.sysdate()), p.sequencial_pedido, p.sequencial_romaneio, t.valor, 'MT', c.uf, 1, t.peso, t.peso * 1.02,
         'FATURISTA', trunc(oracle.sysdate()) + 8.0/24,
         kovra.chave_com_digito('5120121122233300026255001' || lpad(p.sequencial_pedido::text, 9, '0') || '1160000'
                                || lpad((p.sequencial_pedido - 160000)::text, 2, '0'))
    FROM kovra_ven.pedido p JOIN kovra_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
    JOIN (SELECT i.sequencial_pedido, sum(i.quantidade * i.preco_unitario) valor, sum(i.quantidade) peso
            FROM kovra_ven.item_pedido i GROUP BY i.sequencial_pedido) t ON t.sequencial_pedido = p.sequencial_pedido
   WHERE p.sequencial_romaneio IN (160001, 160002, 160004, 160005);
INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso, situacao, forma_emissao,
    sequencial_nota_saida, sequencial_romaneio, data_emissao, valor_total, peso_liquido, peso_bruto, sequencial_transportadora,
    arquivo_nfe)
  SELECT n.sequencial_nota_saida, 2, '55', '1', n.nota_saida,
         kovra.chave_com_digito('5120121122233300026255001' || lpad(n.nota_saida::text, 9, '0') || '1160000'
                                || lpad((n.nota_saida - 160000)::text, 2, '0')),
         CASE n.sequencial_nota_saida WHEN 160022 THEN 'D' ELSE 'A' END, 1, n.sequencial_nota_saida, n.sequencial_romaneio,
         n.data_emissao, n.valor_total, n.peso_liquido, n.peso_bruto, 1,
         CASE WHEN n.sequencial_nota_saida <> 160022 THEN '<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00">'
         || '<NFe><infNFe Id="NFe' || kovra.chave_com_digito('5120121122233300026255001' || lpad(n.nota_saida::text, 9, '0')
         || '1160000' || lpad((n.nota_saida - 160000)::text, 2, '0')) || '" versao="4.00"><ide><nNF>' || n.nota_saida || '</nNF></ide>'
         || '<emit><CNPJ>11222333000262</CNPJ></emit><dest><CNPJ>' || regexp_replace(c.cgc, '[^0-9]', '', 'g')
         || '</CNPJ><xNome>' || c.razao_social || '</xNome></dest></infNFe></NFe>'
         || '<protNFe versao="4.00"><infProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>'
         || '</nfeProc>' END
    FROM kovra_mat.nota_saida n JOIN kovra_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
   WHERE n.sequencial_romaneio IN (160001, 160002, 160004, 160005);
INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade,
    quantidade, valor_unitario, valor_total)
  SELECT i.sequencial_item_pedido, i.sequencial_pedido, row_number() OVER (PARTITION BY i.sequencial_pedido
                                                                            ORDER BY i.sequencial_item_pedido),
         pr.codigo_produto, pr.descricao, 'KG', i.quantidade, i.preco_unitario, i.quantidade * i.preco_unitario
    FROM kovra_ven.item_pedido i JOIN kovra_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_item_pedido BETWEEN 160001 AND 160053;

-- Load list 160004 as the service holds it: its order protocolled in cargo 160600041, the
-- cancellation asked for and not decided yet ("Resolve" only asks about it).
INSERT INTO kovra_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, protocolo_integracao,
    situacao_carga_multicte, situacao_cancelamento, data_cancelamento, usuario_cancelamento, motivo_cancelamento) VALUES
  (160041, 160004, 160600041, 'AgNFe', 'E', trunc(oracle.sysdate()) + 10.5/24, 'FATURISTA',
   'Carga transferida para outro veículo da frota');
INSERT INTO kovra_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, protocolo_integracao,
    protocolo_integracao_carga) VALUES
  (160041, 160004, 160041, 0, 160600042, 160600041);

-- The entry-tax rules of the branch's freight (category 100004, the carrier's CT-e from GO):
-- CFOP 2353 (its interstate form of 1353), ICMS at 12 % with credit, no IPI, PIS/COFINS 50; used
-- once the automatic entry taxes are on.
INSERT INTO kovra_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, nome, operacao) VALUES
  (2353, 'FE', 'AQUISICAO DE SERVICO DE TRANSPORTE', 'FRETE DE ENTRADA', 'E');
INSERT INTO kovra_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
    uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, data_inicial, codigo_natureza_operacao,
    codigo_situacao_tributaria, aliquota, aliquota_reducao, credita_icms, credita_icms_st, credita_diferencial_aliquota,
    aliquota_origem, aliquota_icms_interno, usuario_criacao, data_criacao) VALUES
  (160901, 100004, 'GO', 'MT', NULL, NULL, date '2020-01-01', 2353, '000', 12, NULL, 1, 0, 0, NULL, NULL, 'KOVRA',
   date '2020-01-01');
INSERT INTO kovra_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade,
    data_inicial, codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao) VALUES
  (160902, 100004, NULL, date '2020-01-01', '03', 0, 0, 0, 'KOVRA', date '2020-01-01');
INSERT INTO kovra_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
    enquadramento_estabelecimento, id_entidade, data_inicial, codigo_situacao_tributaria, aliquota_pis,
    aliquota_cofins, credita_pis, credita_cofins, usuario_criacao, data_criacao) VALUES
  (160903, 100004, NULL, NULL, date '2020-01-01', '50', 1.65, 7.6, 1, 1, 'KOVRA', date '2020-01-01');
-- the CT-e's one item, the freight, becomes the branch's freight material 160905 (a copy of the
-- demo's FRETE, 25001, kept in the branch's warehouse 91002)
INSERT INTO kovra_mat.material
  SELECT (jsonb_populate_record(NULL::kovra_mat.material, to_jsonb(m) || jsonb_build_object('codigo_material', 160905,
          'descricao', 'FRETE SOBRE COMPRAS DA FILIAL', 'codigo_almoxarifado', 91002))).*
    FROM kovra_mat.material m WHERE m.codigo_material = 25001;
INSERT INTO kovra_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (160905, 91002);
INSERT INTO kovra_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) VALUES
  (160905, 'UN', 1, 1);
INSERT INTO kovra_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,
    material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,
    cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES
  (160904, 100004, 'FRETE', 160905, 'UN', '000', 12, '49', 0, '50', 1.65, 7.6);

-- Load list 160005, resolved: its three notes (orders 160051-160053) sent and linked in cargo
-- 160600051, which the carrier has issued its CT-e and MDF-e for. The documents themselves,
-- signed with the carrier's certificate and drawn as DACTE and DAMDFE, are stored by
-- kovra-demo-notas (scripts/fiscal-demo.sh), which also gives the stand-in the cargo as issued.
INSERT INTO kovra_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, protocolo_integracao,
    situacao_carga_multicte) VALUES
  (160051, 160005, 160600051, 'AgImpressaoDocumentos');
INSERT INTO kovra_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, protocolo_integracao,
    protocolo_integracao_carga, token_nf)
  SELECT 160050 + n, 160005, 160050 + n, 1, 160600051 + n, 160600051, 'NF16060005' || n FROM generate_series(1, 3) n;

-- Load list 160003: three sales in typing like the document manager's load list 29200, which
-- "&eDoc" authorises before "&Multi CTe" sends them. Their NF-e go to the note's recipient,
-- ATACADAO CENTRO OESTE's entity 2, so the orders are of a client of the same CNPJ (160004,
-- a copy of client 1002, whose CNPJ differs from the entity's, under a name of its own).
INSERT INTO kovra_fin.cliente SELECT (jsonb_populate_record(NULL::kovra_fin.cliente, to_jsonb(c) ||
    jsonb_build_object('codigo_cliente', 160004, 'cgc', e.cpf_cnpj, 'id_entidade', e.id_entidade,
                       'razao_social', 'ATACADAO C. OESTE - ENTIDADE 2', 'nome_fantazia', 'ATACADAO CUIABA'))).*
  FROM kovra_fin.cliente c JOIN kovra_ven.entidade e ON e.id_entidade = 2 WHERE c.codigo_cliente = 1002;
INSERT INTO kovra_ven.pedido SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) ||
    jsonb_build_object('sequencial_pedido', 160030 + n, 'numero_pedido', 160030 + n, 'sequencial_romaneio', 160003,
                       'codigo_cliente', 160004, 'ordem_carregamento', n, 'situacao', 'F', 'expedido', 1))).*
  FROM kovra_ven.pedido p, generate_series(1, 3) n WHERE p.sequencial_pedido = 29200;
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario, expedido)
  SELECT 160030 + n, 160030 + n, 3, 40, 40, 1, 40, 40, 40, 40.8, 20.00, 1 FROM generate_series(1, 3) n;
INSERT INTO kovra_nfe.nota_fiscal SELECT (jsonb_populate_record(NULL::kovra_nfe.nota_fiscal, to_jsonb(x) ||
    jsonb_build_object('id_nota_fiscal', 160030 + n, 'numero', 160030 + n, 'sequencial_nota', 160030 + n,
                       'peso_liquido', 40, 'peso_bruto', 40.8))).*
  FROM kovra_nfe.nota_fiscal x, generate_series(1, 3) n WHERE x.id_nota_fiscal = 29200;
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
 WHERE id_nota_fiscal BETWEEN 160031 AND 160033;
INSERT INTO kovra_mat.nota_saida SELECT (jsonb_populate_record(NULL::kovra_mat.nota_saida, to_jsonb(s) ||
    jsonb_build_object('sequencial_nota_saida', 160030 + n, 'nota_saida', 160030 + n, 'id_nota_fiscal', 160030 + n,
                       'sequencial_romaneio', 160003, 'sequencial_pedido', 160030 + n, 'codigo_cliente', 160004,
                       'data_saida', trunc(oracle.sysdate())))).*
  FROM kovra_mat.nota_saida s, generate_series(1, 3) n WHERE s.sequencial_nota_saida = 29200;
INSERT INTO kovra_nfe.item_nota_fiscal SELECT (jsonb_populate_record(NULL::kovra_nfe.item_nota_fiscal, to_jsonb(i) ||
    jsonb_build_object('id_item_nota_fiscal', 160030 + n, 'id_nota_fiscal', 160030 + n))).*
  FROM kovra_nfe.item_nota_fiscal i, generate_series(1, 3) n WHERE i.id_item_nota_fiscal = 2920001;
