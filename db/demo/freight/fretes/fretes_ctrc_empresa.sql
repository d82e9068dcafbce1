-- Company 75, a plant of the group, bills road freight from its menus as they stand: its notes
-- are split by hand (no Zirevevi split), its load list 161500 of today travels with the
-- group's transport company (76, a carrier of its CNPJ, so the invoiced notes offer "Gerar
-- CTRC"), and the freight a customer outside the group pays is charged to him, so printing a
-- bill asks its receivable title's data. Its bills number apart from the other companies'.
-- Rows 161500-161999.

INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade,
       cidade, tipo_pessoa, endereco, numero, bairro, cep, id_pais, logradouro, numero_endereco, codigo_municipio, fone,
       crt, codigo_indice, identificacao_ambiente_nfe)
SELECT v.codigo, v.razao, v.fantasia, v.cnpj, v.ie, e.uf, v.ramo, e.cidade, e.tipo_pessoa, e.endereco, e.numero, e.bairro,
       e.cep, e.id_pais, e.logradouro, e.numero_endereco, e.codigo_municipio, e.fone, e.crt, e.codigo_indice,
       e.identificacao_ambiente_nfe
  FROM (VALUES (75, 'FRIGOVALE CARNES DO SUDOESTE LTDA', 'FRIGOVALE SUDOESTE', '11.222.333/0075-18', '123456750', 'FRIG'),
               (76, 'FRIGOVALE LOGISTICA E TRANSPORTES LTDA', 'FRIGOVALE LOG', '11.222.333/0076-07', '123456760', 'TRAN'))
       v (codigo, razao, fantasia, cnpj, ie, ramo),
       kovra_fis.empresa e
 WHERE e.codigo_empresa = 1;

-- The company's parameters: the plant's, with its own freight settings.
INSERT INTO kovra_ven.parametros
SELECT (jsonb_populate_record(p, jsonb_build_object('codigo_empresa', 75, 'distribuicao_zirevevi', NULL,
          'calcula_frete_automatico', 1, 'fornecedor_frete', 100002, 'fornecedor_titulo_frete', 100002,
          'utiliza_cte', 1, 'identificacao_ambiente_cte', 2, 'serie_cte', '7', 'controla_ctrc_empresa', 1,
          'icms_pago_tomador', 0, 'gerar_receber_frete_terceiro', 1))).*
  FROM kovra_ven.parametros p WHERE p.codigo_empresa = 1;

-- The transport company, as a carrier.
INSERT INTO kovra_ven.transportadora (sequencial_transportadora, razao_social, cgc, endereco, cidade, uf, rntrc,
       liberacao_pagamento, criterio_aprovacao_parcelas, aceita_obs_subcontrato)
VALUES (161501, 'FRIGOVALE LOGISTICA E TRANSPORTES LTDA', '11.222.333/0076-07', 'RODOVIA BR-060 KM 388', 'RIO VERDE', 'GO',
        '16150175', 1, 'T', 0);

-- Its freight prices and outbound freight CFOPs.
INSERT INTO kovra_pec.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, complemento_cidade, tipo_frete,
       valor_frete, valor_pedagio, aliquota_icms) VALUES
  (161501, 75, 22002, 'RIO VERDE X SAO PAULO', 1, 85.00, 0, 12),
  (161502, 75, 22003, 'RIO VERDE X GOIANIA', 2, 8.75, 0, 0);
INSERT INTO kovra_ven.natureza_operacao_frete (id_natureza_operacao_frete, codigo_empresa, uf_remetente,
       uf_destinatario, codigo_natureza_operacao) VALUES
  (161501, 75, 'GO', 'GO', 5353),
  (161502, 75, 'GO', 'SP', 6353);

-- Load list 161500 of today, consolidated for notes made by hand, its note made, its seal not
-- yet typed (so it is pending): its order's gross weight is 2 128,5 kg with its tares (as load
-- list 161000's), freight paid by the recipient.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, frete,
       sequencial_transportadora, codigo_veiculo, placa_veiculo, uf_placa, marca_veiculo, distribuir)
VALUES (161500, 75, trunc(sysdate()), trunc(sysdate()), 'A', NULL, 161501, 161002, 'FRT3C61', 'GO', 'MERCEDES-BENZ', 'C');
-- its order, batches and note are load list 161000's, under keys 500 above theirs
INSERT INTO kovra_ven.pedido
SELECT (jsonb_populate_record(p, jsonb_build_object('sequencial_pedido', p.sequencial_pedido + 500, 'codigo_empresa', 75,
          'sequencial_romaneio', 161500, 'numero_pedido', p.numero_pedido + 500, 'data_emissao', trunc(sysdate())))).*
  FROM kovra_ven.pedido p WHERE p.sequencial_romaneio = 161000;
INSERT INTO kovra_ven.item_pedido
SELECT (jsonb_populate_record(i, jsonb_build_object('sequencial_item_pedido', i.sequencial_item_pedido + 500,
          'sequencial_pedido', i.sequencial_pedido + 500))).*
  FROM kovra_ven.item_pedido i WHERE i.sequencial_pedido = 161001;
INSERT INTO kovra_pcp.lote_entrada
SELECT (jsonb_populate_record(l, jsonb_build_object('id_lote_entrada', l.id_lote_entrada + 500))).*
  FROM kovra_pcp.lote_entrada l WHERE l.id_lote_entrada IN (161001, 161002);
INSERT INTO kovra_ven.item_pedido_lote
SELECT (jsonb_populate_record(l, jsonb_build_object('id_item_pedido_lote', l.id_item_pedido_lote + 500,
          'sequencial_item_pedido', l.sequencial_item_pedido + 500, 'sequencial_pedido', l.sequencial_pedido + 500,
          'id_lote_entrada', l.id_lote_entrada + 500))).*
  FROM kovra_ven.item_pedido_lote l WHERE l.sequencial_pedido = 161001;
INSERT INTO kovra_mat.nota_saida
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_saida', 161501, 'codigo_empresa', 75, 'nota_saida', 161501,
          'sequencial_romaneio', 161500, 'sequencial_pedido', 161501, 'data_emissao', trunc(sysdate()),
          'data_saida', trunc(sysdate())))).*
  FROM kovra_mat.nota_saida n WHERE n.sequencial_nota_saida = 161001;
INSERT INTO kovra_ven.item_saida_produto
SELECT (jsonb_populate_record(i, jsonb_build_object('id_item_saida_produto', i.id_item_saida_produto + 500,
          'sequencial_nota_saida', 161501, 'sequencial_item_pedido', i.sequencial_item_pedido + 500))).*
  FROM kovra_ven.item_saida_produto i WHERE i.sequencial_nota_saida = 161001;

-- Today's printed and cancelled bills of the company, for the list's colours.
INSERT INTO kovra_pec.frete_ctrc
SELECT (jsonb_populate_record(f, jsonb_build_object('id_frete_ctrc', f.id_frete_ctrc + 500, 'codigo_empresa', 75,
          'numero_ctrc', f.numero_ctrc + 500, 'serie', '7', 'sequencial_nota_saida', NULL, 'nota_saida_transportada', NULL,
          'notas_manifesto', NULL, 'transportadora', 161501, 'id_preco_frete', 161501))).*
  FROM kovra_pec.frete_ctrc f WHERE f.id_frete_ctrc IN (161002, 161003);
