-- A second supplier of XML notes (110000-110999), so that its advances ask only on its own
-- notes: a meat distributor of Goiás whose product 1001 company 1 remembers as material 101, two
-- advances paid to it (2,000.00 and 800.00, approved) and one not paid yet (300.00), and its
-- NF-e 7311 of 1,500.00 to the plant, listed three days ago under "ciência" with its XML
-- come down (signed by kovra-demo-notas like the demo supplier's). Under automatic entry taxes
-- the third mapping screen maps it from category 100001's rules and offers the advances.
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, cpf_cnpj, uf, ativa, cep,
    tipo_pessoa) VALUES
  (110001, 110001, 'DISTRIBUIDORA DE CARNES CERRADO LTDA', 'CARNES CERRADO', '11.011.011/0001-93', 'GO', 1,
   '75901-970', 'J');
INSERT INTO kovra_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, situacao,
    natureza_estabelecimento) VALUES
  (110001, 110001, 'DISTRIBUIDORA DE CARNES CERRADO LTDA', '11.011.011/0001-93', 'GO', 'A', 1);
INSERT INTO kovra_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material,
    codigo_material_fornecedor, descricao, codigo_unidade_medida) VALUES
  (110003, 110001, 101, '1001', 'DIANTEIRO BOVINO', 'KG');
INSERT INTO kovra_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, codigo_empresa, origem, numero_titulo,
    valor, valor_pago, data_emissao, data_vencimento, data_baixa, situacao_aprovacao) VALUES
  (110001, 110001, 1, 'A', 'ADT-110001', 2000.00, 2000.00, current_date - 20, current_date - 15, current_date - 15, 'A'),
  (110002, 110001, 1, 'A', 'ADT-110002', 800.00, 800.00, current_date - 20, current_date - 15, current_date - 15, 'A'),
  (110003, 110001, 1, 'A', 'ADT-110003', 300.00, 0, current_date - 10, current_date + 5, NULL, NULL);
INSERT INTO kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, serie, nnf, nsu,
    situacao_nfe, tipo_consulta, cnpj_emitente, nome_emitente, valor_total, dhemi, xml_download, origem_xml,
    cienciaoperacao_confirmada, ignorar_importacao)
  SELECT 110001, 1, kovra.chave_com_digito('52' || to_char(localtimestamp - interval '3 days', 'YYMM') ||
           '11011011000193' || '55' || '001' || lpad('7311', 9, '0') || '1' || lpad('110001', 8, '0')),
         '1', 7311, 110001, 'AUTORIZADA', 'NFE', '11011011000193', 'DISTRIBUIDORA DE CARNES CERRADO LTDA', 1500.00,
         localtimestamp - interval '3 days', 'S', 'A', 'S', 0;
INSERT INTO kovra_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, codigo_evento, data_evento, usuario,
    webservice_retorno)
  SELECT 110001, chave, '2', localtimestamp - interval '2 days', 'KOVRA_USER', NULL
    FROM kovra_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 110001;
