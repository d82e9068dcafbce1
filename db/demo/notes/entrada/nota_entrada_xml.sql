-- The documents the tax authority listed for companies 1 and 2, one for each state the fiscal desk
-- tells apart by colour, from the demo supplier: a note nobody manifested yet, one under
-- "ciência", one confirmed, one unknown to the plant, one whose XML came down, one loaded by
-- hand, a cancelled one, one the desk chose to ignore, one whose incoming invoice was entered,
-- and two carriers' CT-e, one of them in disagreement; and one to the branch (company 2).
-- The keys follow the day the demo is loaded (their year and month are the emission's); the
-- signed documents behind them are made by scripts/fiscal-demo.sh (kovra-demo-notas), which
-- stores the XML of those that came down and seeds the tax authority's stand-in with them all.
INSERT INTO kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, serie, nnf, nsu,
    situacao_nfe, tipo_consulta, cnpj_emitente, nome_emitente, valor_total, dhemi, xml_download, origem_xml,
    cienciaoperacao_confirmada, ignorar_importacao)
  SELECT id, empresa, kovra.chave_com_digito('52' || to_char(localtimestamp - dias * interval '1 day', 'YYMM') ||
           '04252011000110' || CASE tipo WHEN 'CTE' THEN '57' ELSE '55' END || '001' || lpad(nnf::text, 9, '0') ||
           '1' || '1' || lpad((id - 100000)::text, 7, '0')),
         '1', nnf, nsu, situacao, tipo, '04252011000110', nome, valor, localtimestamp - dias * interval '1 day',
         xml, origem, ciencia, ignorar
    FROM (VALUES
  (101001, 1, 101001, 101001, 'AUTORIZADA', 'NFE', NULL, 1520.40, 2, 'N', 'A', 'N', 0),
  (101002, 1, 101002, 101002, 'AUTORIZADA', 'NFE', 'AGROPECUARIA SERRA AZUL LTDA', 880.00, 3, 'N', 'A', 'S', 0),
  (101003, 1, 101003, 101003, 'AUTORIZADA', 'NFE', 'AGROPECUARIA SERRA AZUL LTDA', 2310.15, 4, 'N', 'A', 'S', 0),
  (101004, 1, 101004, 101004, 'AUTORIZADA', 'NFE', 'AGROPECUARIA SERRA AZUL LTDA', 99.90, 5, 'N', 'A', 'S', 0),
  (101005, 1, 101005, 101005, 'AUTORIZADA', 'NFE', 'AGROPECUARIA SERRA AZUL LTDA', 4100.00, 6, 'S', 'A', 'S', 0),
  (101006, 1, 101006, NULL, 'AUTORIZADA', 'NFE', 'AGROPECUARIA SERRA AZUL LTDA', 310.00, 7, 'S', 'M', 'N', 0),
  (101007, 1, 101007, 101007, 'CANCELADA', 'NFE', 'AGROPECUARIA SERRA AZUL LTDA', 45.00, 8, 'N', 'A', 'N', 0),
  (101008, 1, 101008, 101008, 'AUTORIZADA', 'NFE', 'AGROPECUARIA SERRA AZUL LTDA', 12.00, 9, 'N', 'A', 'N', 1),
  -- the note whose incoming invoice was entered from its XML: the component manager prints it
  (101009, 1, 101009, 101009, 'AUTORIZADA', 'NFE', 'AGROPECUARIA SERRA AZUL LTDA', 1275.00, 10, 'S', 'A', 'S', 0),
  (101011, 1, 101101, 101011, 'AUTORIZADA', 'CTE', 'AGROPECUARIA SERRA AZUL LTDA', 640.00, 2, 'N', 'A', 'N', 0),
  (101012, 1, 101102, 101012, 'AUTORIZADA', 'CTE', 'AGROPECUARIA SERRA AZUL LTDA', 720.00, 3, 'N', 'A', 'S', 0),
  -- the branch's: a note still to be manifested, and one in the layout 3.10 loaded by hand
  (101021, 2, 101021, 101021, 'AUTORIZADA', 'NFE', 'AGROPECUARIA SERRA AZUL LTDA', 2045.00, 2, 'N', 'A', 'N', 0),
  (101022, 2, 101022, NULL, 'AUTORIZADA', 'NFE', 'AGROPECUARIA SERRA AZUL LTDA', 530.00, 4, 'S', 'M', 'S', 0))
      AS v(id, empresa, nnf, nsu, situacao, tipo, nome, valor, dias, xml, origem, ciencia, ignorar);
INSERT INTO kovra_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, codigo_evento, data_evento, usuario,
    webservice_retorno)
  SELECT h.id, m.chave, h.evento, localtimestamp - h.dias * interval '1 day', 'KOVRA_USER',
         replace(h.retorno, '#CHAVE#', m.chave)
    FROM (VALUES
  (101002, 101002, '2', 2, '<retEnvEvento><cStat>128</cStat><retEvento><infEvento><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo></infEvento></retEvento></retEnvEvento>'),
  (101003, 101003, '2', 3, NULL), (101004, 101003, '1', 2, NULL), (101005, 101004, '3', 4, NULL),
  (101006, 101005, '2', 5, NULL), (101007, 101009, '1', 9, NULL),
  -- the taker's disagreement, with the protocol its withdrawal names
  (101012, 101012, 'X', 2, '<retEventoCTe versao="4.00"><infEvento><tpAmb>2</tpAmb><cStat>135</cStat><xMotivo>Evento registrado e vinculado a CT-e</xMotivo><chCTe>#CHAVE#</chCTe><tpEvento>610110</tpEvento><nProt>352000000101012</nProt></infEvento></retEventoCTe>'))
      AS h(id, lista, evento, dias, retorno)
    JOIN kovra_fis.mde_consultaretorno m ON m.id_mdeconsultaretorno = h.lista;
-- The incoming invoice entered from 101009's XML; the screen's "e&Doc" opens the component
-- manager with the note's number, which names the imported note by its own sequence.
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie,
    codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, situacao,
    origem, codigo_indice, importada, id_modelo_documento_efd, conferida, tipo_frete, chave_acesso_nfe, id_nota_fiscal)
  SELECT 101009, 1, 101009, '1', 'NFE', 100001, 100001, current_date - 10, current_date - 9, 1275.00, 1275.00, 'F',
         'A', 1, 1, 55, 'N', 'C', chave, 101009
    FROM kovra_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 101009;
-- Company 1's header checks a typed NF-e key at the XML-database service of kovra-sandbox.
UPDATE kovra_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1 WHERE codigo_empresa = 1;
INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (101001, 'XmlDbISDM', 'http://127.0.0.1:18095/', NULL, NULL);

-- The freight integration brought back the carrier's two CT-e listed above: one of a load,
-- one complementing it, with their XML (kovra-demo-notas); the Multi CTe imports take the freight
-- category of purchases for both kinds (the tab shows for a company with the integration).
INSERT INTO kovra_ven.item_multicte (id_item_multicte, integrado, protocolo_integracao, protocolo_integracao_carga,
    token_nf, cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_finalizado)
  SELECT 101001, 1, 101001, 101000, 'TK101001', 101101, '1', chave, dhemi, 'A', 0
    FROM kovra_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 101011;
INSERT INTO kovra_ven.multicte_complementar (id_multicte_complementar, integrado, protocolo_integracao, cte_numero,
    cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_finalizado)
  SELECT 101002, 1, 101002, 101102, '1', chave, dhemi, 'A', 0
    FROM kovra_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 101012;
UPDATE kovra_ven.parametros SET multicte_categoria = 100004, multicte_comp_categoria = 100004
 WHERE codigo_empresa IN (1, 2);
