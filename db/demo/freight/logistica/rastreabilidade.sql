-- Traceability (keys 172500 to 172999): company 87 (FRIGORIFICO RASTRO DO BOI) takes part in the
-- traceability service, reached at the sandbox's "traceability" stand-in. Its customer group
-- 17.250.146 has the head office 172500 taking part and the branch 172501 not. Load list 172500
-- carries orders 172500 and 172501 of the head office and 172502 of the branch, invoiced, its
-- notes waiting to be sent from "&eDoc" (load list 172510, one order more, likewise): the boxes of 172500 come from local slaughter (one quarter directly, one through a
-- second deboning stage), those of 172501 from raw material received from the master plant,
-- whose slaughter records are read over the database link MASTER.
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade,
    endereco, numero, bairro, cidade, cep, id_pais, sif) VALUES
  (87, 'FRIGORIFICO RASTRO DO BOI LTDA', 'RASTRO DO BOI', '17.250.087/0001-58', '172500870', 'GO', 'FRIG',
   'RODOVIA BR-060 KM 387', '8700', 'DISTRITO AGROINDUSTRIAL', 'RIO VERDE', '75900-000', 1, '4572');
-- Its NF-e as the plant's: the fiscal components in homologation, the plant's technical
-- contact, today open for invoicing.
UPDATE kovra_fis.empresa SET logradouro = 'RODOVIA BR-060 KM 387', numero_endereco = '8700', bairro = 'DISTRITO AGROINDUSTRIAL',
       codigo_municipio = 5218805, fone = '6436218700', crt = 3, tipo_pessoa = 'J' WHERE codigo_empresa = 87;
INSERT INTO kovra_nfe.parametros SELECT (jsonb_populate_record(NULL::kovra_nfe.parametros, to_jsonb(p) ||
    jsonb_build_object('codigo_empresa', 87, 'caminho_certificado', NULL, 'senha_certificado', NULL))).*
  FROM kovra_nfe.parametros p WHERE p.codigo_empresa = 1;
INSERT INTO kovra_fis.parametro_livros (codigo_empresa, envia_grupo_cred_presumido_xml) VALUES (87, 0);
INSERT INTO kovra_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (87, 0);
INSERT INTO kovra_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) VALUES
  (87, trunc(oracle.sysdate()), 'A');
INSERT INTO kovra_ven.parametros SELECT (jsonb_populate_record(NULL::kovra_ven.parametros, to_jsonb(p) ||
    jsonb_build_object('codigo_empresa', 87, 'integra_safe_trace', 1,
                       'url_safe_trace', 'http://127.0.0.1:18182/safetrace/LeitorCarnesWS',
                       'usuario_safe_trace', ' frigovale.rastreio ', 'senha_safe_trace', 'safetrace-demo',
                       'destinatario_safe_trace', 'rastreabilidade@rastrodoboi.example',
                       'id_auto_texto_safe_trace', 172500))).*
  FROM kovra_ven.parametros p WHERE p.codigo_empresa = 1;

INSERT INTO kovra.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (172500, 'Falha de envio à Safe Trace', 'sistema@rastrodoboi.example');
INSERT INTO kovra.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES
  (172500, 172500, 'Safe Trace: romaneio <SEQUENCIAL_ROMANEIO> não aceito',
   'O XML de rastreabilidade do romaneio <sequencial_romaneio> não foi aceito. Retorno do serviço: ');

INSERT INTO kovra_fin.cliente SELECT (jsonb_populate_record(NULL::kovra_fin.cliente, to_jsonb(c) ||
    jsonb_build_object('codigo_cliente', x.codigo, 'razao_social', x.nome, 'cgc', x.cgc, 'cgc_matriz', x.matriz,
                       'ativo_safe_trace', x.ativo))).*
  FROM kovra_fin.cliente c,
       (VALUES (172500, 'DISTRIBUIDORA CORTE NOBRE LTDA', '17.250.146/0001-98', NULL, 1),
               (172501, 'DISTRIBUIDORA CORTE NOBRE LTDA - FILIAL', '17.250.146/0002-79', '17.250.146/0001-98', 0))
         x(codigo, nome, cgc, matriz, ativo)
 WHERE c.codigo_cliente = 1002;

INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_barra) VALUES
  (172500, '172500', 'PICANHA BOVINA RESFRIADA A VACUO CX 20KG', 'KG', NULL),
  (172501, '172501', 'CONTRAFILE BOVINO RESFRIADO', 'KG', '7891725000023');
INSERT INTO kovra_ven.produto_ean (id_produto_ean, codigo_empresa, sequencial_produto, natureza, codigo_ean, padrao) VALUES
  (172500, 87, 172500, 'P', '7891725000016', '13');

INSERT INTO kovra_ven.romaneio SELECT (jsonb_populate_record(NULL::kovra_ven.romaneio, to_jsonb(r) ||
    jsonb_build_object('sequencial_romaneio', 172500, 'codigo_empresa', 87))).*
  FROM kovra_ven.romaneio r WHERE r.sequencial_romaneio = 32300;
INSERT INTO kovra_ven.pedido SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) ||
    jsonb_build_object('sequencial_pedido', x.pedido, 'numero_pedido', x.pedido, 'codigo_empresa', 87,
                       'codigo_cliente', x.cliente, 'sequencial_romaneio', 172500))).*
  FROM kovra_ven.pedido p, (VALUES (172500, 172500), (172501, 172500), (172502, 172501)) x(pedido, cliente)
 WHERE p.sequencial_pedido = 32300;
-- Its notes wait in typing to be sent from "&eDoc" by the fiscal components, each one as
-- the plant's note 24003 (one taxed item, no payment), so the service is reached once the
-- tax authority authorises them.
INSERT INTO kovra_nfe.nota_fiscal SELECT (jsonb_populate_record(NULL::kovra_nfe.nota_fiscal, to_jsonb(n) ||
    jsonb_build_object('id_nota_fiscal', x.pedido, 'numero', x.pedido, 'sequencial_nota', x.pedido, 'codigo_empresa', 87,
                       'situacao', 'D', 'informacoes_complementares', 'ROMANEIO 172500 - PEDIDO ' || x.pedido))).*
  FROM kovra_nfe.nota_fiscal n, (VALUES (172500), (172501), (172502)) x(pedido)
 WHERE n.id_nota_fiscal = 24003;
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
 WHERE id_nota_fiscal BETWEEN 172500 AND 172502;
INSERT INTO kovra_nfe.item_nota_fiscal SELECT (jsonb_populate_record(NULL::kovra_nfe.item_nota_fiscal, to_jsonb(i) ||
    jsonb_build_object('id_item_nota_fiscal', x.pedido, 'id_nota_fiscal', x.pedido, 'pedido_cliente', x.pedido))).*
  FROM kovra_nfe.item_nota_fiscal i, (VALUES (172500), (172501), (172502)) x(pedido)
 WHERE i.id_nota_fiscal = 24003;
INSERT INTO kovra_nfe.nota_fiscal_pagamento (id_nota_fiscal, indicador, tpag, valor)
SELECT x.pedido, indicador, tpag, valor FROM kovra_nfe.nota_fiscal_pagamento, (VALUES (172500), (172501), (172502)) x(pedido)
 WHERE id_nota_fiscal = 24003;
INSERT INTO kovra_nfe.nota_fiscal_obs_contribuinte (id_nota_fiscal, campo, texto) VALUES
  (172500, 'Romaneio', '172500'), (172501, 'Romaneio', '172500'), (172502, 'Romaneio', '172500');
INSERT INTO kovra_mat.nota_saida SELECT (jsonb_populate_record(NULL::kovra_mat.nota_saida, to_jsonb(s) ||
    jsonb_build_object('sequencial_nota_saida', x.pedido, 'nota_saida', x.pedido, 'id_nota_fiscal', x.pedido,
                       'codigo_empresa', 87, 'codigo_cliente', x.cliente, 'sequencial_romaneio', 172500,
                       'sequencial_pedido', x.pedido, 'situacao', 'G'))).*
  FROM kovra_mat.nota_saida s, (VALUES (172500, 172500), (172501, 172500), (172502, 172501)) x(pedido, cliente)
 WHERE s.sequencial_nota_saida = 24003;

-- Load list 172510: one more order of the head office (172510, one box of table 172500),
-- its note waiting in typing as those of 172500.
INSERT INTO kovra_ven.romaneio SELECT (jsonb_populate_record(NULL::kovra_ven.romaneio, to_jsonb(r) ||
    jsonb_build_object('sequencial_romaneio', 172510, 'codigo_empresa', 87))).*
  FROM kovra_ven.romaneio r WHERE r.sequencial_romaneio = 32300;
INSERT INTO kovra_ven.pedido SELECT (jsonb_populate_record(NULL::kovra_ven.pedido, to_jsonb(p) ||
    jsonb_build_object('sequencial_pedido', 172510, 'numero_pedido', 172510, 'codigo_empresa', 87,
                       'codigo_cliente', 172500, 'sequencial_romaneio', 172510))).*
  FROM kovra_ven.pedido p WHERE p.sequencial_pedido = 32300;
INSERT INTO kovra_nfe.nota_fiscal SELECT (jsonb_populate_record(NULL::kovra_nfe.nota_fiscal, to_jsonb(n) ||
    jsonb_build_object('id_nota_fiscal', 172510, 'numero', 172510, 'sequencial_nota', 172510, 'codigo_empresa', 87,
                       'situacao', 'D', 'informacoes_complementares', 'ROMANEIO 172510 - PEDIDO 172510'))).*
  FROM kovra_nfe.nota_fiscal n WHERE n.id_nota_fiscal = 24003;
UPDATE kovra_nfe.nota_fiscal SET chave_acesso = kovra_nfe.chave_acesso_contingencia(id_nota_fiscal)
 WHERE id_nota_fiscal = 172510;
INSERT INTO kovra_nfe.item_nota_fiscal SELECT (jsonb_populate_record(NULL::kovra_nfe.item_nota_fiscal, to_jsonb(i) ||
    jsonb_build_object('id_item_nota_fiscal', 172510, 'id_nota_fiscal', 172510, 'pedido_cliente', 172510))).*
  FROM kovra_nfe.item_nota_fiscal i WHERE i.id_nota_fiscal = 24003;
INSERT INTO kovra_nfe.nota_fiscal_pagamento (id_nota_fiscal, indicador, tpag, valor)
SELECT 172510, indicador, tpag, valor FROM kovra_nfe.nota_fiscal_pagamento WHERE id_nota_fiscal = 24003;
INSERT INTO kovra_nfe.nota_fiscal_obs_contribuinte (id_nota_fiscal, campo, texto) VALUES (172510, 'Romaneio', '172510');
INSERT INTO kovra_mat.nota_saida SELECT (jsonb_populate_record(NULL::kovra_mat.nota_saida, to_jsonb(s) ||
    jsonb_build_object('sequencial_nota_saida', 172510, 'nota_saida', 172510, 'id_nota_fiscal', 172510,
                       'codigo_empresa', 87, 'codigo_cliente', 172500, 'sequencial_romaneio', 172510,
                       'sequencial_pedido', 172510, 'situacao', 'G'))).*
  FROM kovra_mat.nota_saida s WHERE s.sequencial_nota_saida = 24003;

-- Production: deboning family, production tables (172502 an intermediate stage), their orders.
INSERT INTO kovra_pcp.familia (id_familia, descricao) VALUES (172500, 'TRASEIRO BOVINO'), (172501, 'DIANTEIRO BOVINO');
INSERT INTO kovra_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao, id_familia) VALUES
  (172500, 87, 'D', trunc(oracle.sysdate()) - 1, 172500), (172501, 87, 'D', trunc(oracle.sysdate()) - 1, 172500),
  (172502, 87, 'D', trunc(oracle.sysdate()) - 2, 172501);
INSERT INTO kovra_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, sif, data_abate) VALUES
  (172500, 172500, 172500, '4572', trunc(oracle.sysdate()) - 3), (172501, 172501, 172500, '1234', NULL),
  (172502, 172502, 172500, '4572', trunc(oracle.sysdate()) - 4);

-- The boxes shipped (entries of the production tables) and the order items they went into.
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, peso, codigo_sif,
    id_pallet_expedicao, numero_caixa, data_producao, data_abate, id_item_recepcao_produto, expedido) VALUES
  (172500, 172500, 172500, 12.5, '4572', 172900, '1725000000000001', trunc(oracle.sysdate()) - 1 + interval '480 minutes', trunc(oracle.sysdate()) - 3, NULL, 1),
  (172501, 172500, 172500, 1234.5, '4572', 172900, '1725000000000002', trunc(oracle.sysdate()) - 1 + interval '480 minutes', trunc(oracle.sysdate()) - 3, NULL, 1),
  (172502, 172500, 172501, 18.25, '4572', 172900, '1725000000000003', trunc(oracle.sysdate()) - 1 + interval '540 minutes', NULL, NULL, 1),
  (172504, 172501, 172500, 20.0, '1234', 172901, '1725000000000004', trunc(oracle.sysdate()) - 1 + interval '600 minutes', NULL, 172500, 1),
  (172505, 172501, 172501, 19.75, '1234', 172901, '1725000000000005', trunc(oracle.sysdate()) - 1 + interval '600 minutes', NULL, 172500, 1),
  (172506, 172500, 172500, 15.0, '4572', 172902, '1725000000000006', trunc(oracle.sysdate()) - 1 + interval '660 minutes', trunc(oracle.sysdate()) - 3, NULL, 1),
  (172507, 172500, 172500, 14.2, '4572', 172903, '1725000000000007', trunc(oracle.sysdate()) - 1 + interval '690 minutes', trunc(oracle.sysdate()) - 3, NULL, 1);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso) VALUES
  (172500, 172500, 172500, 2, 1247), (172501, 172500, 172501, 1, 18.25), (172502, 172501, 172500, 1, 20),
  (172503, 172501, 172501, 1, 19.75), (172504, 172502, 172500, 1, 15),
  (172510, 172510, 172500, 1, 14.2);
UPDATE kovra_ven.item_pedido SET quantidade_faturar = quantidade, quantidade_expedido = quantidade, quantidade_peso = peso,
       expedido = 1
 WHERE sequencial_pedido IN (172500, 172501, 172502, 172510);
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_pedido, sequencial_produto,
    id_lote_entrada, peso, numero_caixa) VALUES
  (172500, 172500, 172500, 172500, 172500, 12.5, '1725000000000001'),
  (172501, 172500, 172500, 172500, 172501, 1234.5, '1725000000000002'),
  (172502, 172501, 172500, 172501, 172502, 18.25, '1725000000000003'),
  (172504, 172502, 172501, 172500, 172504, 20.0, '1725000000000004'),
  (172505, 172503, 172501, 172501, 172505, 19.75, '1725000000000005'),
  (172506, 172504, 172502, 172500, 172506, 15.0, '1725000000000006'),
  (172510, 172510, 172510, 172500, 172507, 14.2, '1725000000000007');

-- Deboning: the quarters that went into the production tables. 172500 takes quarter 172500
-- directly and, through the intermediate table 172502, quarter 172501; 172501 a quarter received
-- from the master plant (its slaughter record is the master's).
INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, peso, codigo_sif, numero_caixa,
    id_quarteio, id_item_recepcao_produto) VALUES
  (172510, NULL, 172500, 62.4, '4572', 'Q172510', 172500, NULL),
  (172511, 172502, 172500, 40.1, '4572', 'I172511', NULL, NULL),
  (172512, NULL, 172500, 58.9, '4572', 'Q172512', 172501, NULL),
  (172513, NULL, 172500, 61.0, '1234', 'Q172513', 172502, 172500);
INSERT INTO kovra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_pesagem, peso,
    id_registro_abate) VALUES
  (172500, 172500, 172510, trunc(oracle.sysdate()) - 1 + interval '420 minutes', 62.4, 172500),
  (172501, 172500, 172511, trunc(oracle.sysdate()) - 1 + interval '450 minutes', 40.1, NULL),
  (172502, 172502, 172512, trunc(oracle.sysdate()) - 2 + interval '420 minutes', 58.9, 172501),
  (172503, 172501, 172513, trunc(oracle.sysdate()) - 1 + interval '540 minutes', 61.0, 172502);
INSERT INTO kovra_pcp.quarteio (id_quarteio, id_registro_abate, banda) VALUES
  (172500, 172500, 1), (172501, 172501, 2), (172502, 172502, 1);

-- Slaughter: the animals, their carcasses, groups, purchases, farms, producer invoices and GTAs.
INSERT INTO kovra_pec.grupo_especie (id_grupo_especie, descricao) VALUES (172500, 'BOVINO');
INSERT INTO kovra_pec.especie_gado (id_especie_gado, descricao, id_grupo_especie) VALUES (172500, 'BOI GORDO', 172500);
INSERT INTO kovra_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (172500, 'MEDIANA'), (172501, 'UNIFORME');
INSERT INTO kovra_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge, latitude, longitude) VALUES
  (172500, 172500, 'MONTIVIDIU', 'GO', 5213806, '-17.4439', '-51.1728');
INSERT INTO kovra_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES ('75915-172', 'RODOVIA GO-174 KM 30', 172500, 'ZONA RURAL');
INSERT INTO kovra_pec.propriedade_rural (id_propriedade_rural, nome, descricao, cep, cnpj_propriedade, id_entidade, nirf, car) VALUES
  (172500, 'FAZENDA BOA VISTA', 'FAZENDA BOA VISTA', '75915-172', NULL, 1, '1725001', 'GO-5213806-172500'),
  (172501, 'FAZENDA SANTA LUZIA', 'FAZENDA SANTA LUZIA AGROPECUARIA', '75915-172', '17.250.988/0001-40', 2, '1725002',
   'GO-5213806-172501');
INSERT INTO kovra_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, data_emissao, id_entidade_proprietario) VALUES
  (172500, 172500, trunc(oracle.sysdate()) - 5, 1), (172501, 172501, trunc(oracle.sysdate()) - 6, 2);
INSERT INTO kovra_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural,
    numero_nota_fiscal_produtor) VALUES (172500, 172500, 172500, 17250), (172501, 172500, 172500, 17251),
  (172502, 172501, 172501, 17260);
INSERT INTO kovra_pec.recepcao_gado (id_recepcao_gado, id_ordem_compra_gado, data_recepcao) VALUES
  (172500, 172500, trunc(oracle.sysdate()) - 4), (172501, 172501, trunc(oracle.sysdate()) - 5);
INSERT INTO kovra_pec.item_recepcao_gado (id_item_recepcao_gado, id_recepcao_gado, id_especie_gado, quantidade) VALUES
  (172500, 172500, 172500, 20), (172501, 172501, 172500, 18);
INSERT INTO kovra_pec.gta (id_gta, id_recepcao_gado, numero_gta) VALUES (172500, 172500, '172500'), (172501, 172501, '172501');
INSERT INTO kovra_pec.lote_abate (id_lote_abate, data_abate, sequencia, id_ordem_compra_gado) VALUES
  (172500, trunc(oracle.sysdate()) - 3 + interval '360 minutes', 12, 172500), (172501, trunc(oracle.sysdate()) - 4 + interval '360 minutes', 7, 172501);
INSERT INTO kovra_pec.registro_abate (id_registro_abate, especie, sequencia_abate, data_abate, id_lote_abate, codigo_empresa,
    sexo, qtde_dentes, id_qualidade_carcaca) VALUES
  (172500, 'BOVINO', 101, trunc(oracle.sysdate()) - 3, 172500, 87, 'M', 4, 172500),
  (172501, 'BOVINO', 102, trunc(oracle.sysdate()) - 3, 172500, 87, 'F', 2, 172501),
  (172502, 'BOVINO', 55, trunc(oracle.sysdate()) - 4, 172501, 87, 'M', 6, 172500);
INSERT INTO kovra_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, peso_1, peso_2) VALUES
  (172500, 172500, 130.5, 128.25), (172501, 172501, 121, 119.5), (172502, 172502, 140.125, 139);

-- The master plant (company 1) reached over the link MASTER: the reception of the quarter it sent.
INSERT INTO kovra.unidade (id_unidade, codigo_empresa, descricao, dblink) VALUES
  (172500, 1, 'PLANTA MATRIZ', 'MASTER'), (172501, 87, 'PLANTA RASTRO DO BOI', NULL);
INSERT INTO kovra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade,
    peso, data_abate, sif) VALUES (172500, 1, 172500, 1, 61.0, trunc(oracle.sysdate()) - 4, '1234');
INSERT INTO kovra_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, numero_caixa, id_item_recepcao_produto,
    codigo_empresa_origem) VALUES (172500, 'Q172513', 172500, 1);
