-- The documents the tax authority listed for company 1, one for each state the fiscal desk
-- tells apart by colour, from the demo supplier: a note nobody manifested yet, one under
-- "ciência", one confirmed, one unknown to the plant, one whose XML came down, one loaded by
-- hand, a cancelled one, one the desk chose to ignore, and two carriers' CT-e, one of them
-- in disagreement.
INSERT INTO kovra_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, serie, nnf, nsu,
    situacao_nfe, tipo_consulta, cnpj_emitente, nome_emitente, valor_total, dhemi, xml_download, origem_xml,
    cienciaoperacao_confirmada, ignorar_importacao) VALUES
  (101001, 1, '52261204252011000110550010001010011101000018', '1', 101001, 101001, 'AUTORIZADA', 'NFE',
   '04252011000110', NULL, 1520.40, localtimestamp - interval '2 days', 'N', 'A', 'N', 0),
  (101002, 1, '52261204252011000110550010001010021101000023', '1', 101002, 101002, 'AUTORIZADA', 'NFE',
   '04252011000110', 'AGROPECUARIA SERRA AZUL LTDA', 880.00, localtimestamp - interval '3 days', 'N', 'A', 'S', 0),
  (101003, 1, '52261204252011000110550010001010031101000039', '1', 101003, 101003, 'AUTORIZADA', 'NFE',
   '04252011000110', 'AGROPECUARIA SERRA AZUL LTDA', 2310.15, localtimestamp - interval '4 days', 'N', 'A', 'S', 0),
  (101004, 1, '52261204252011000110550010001010041101000044', '1', 101004, 101004, 'AUTORIZADA', 'NFE',
   '04252011000110', 'AGROPECUARIA SERRA AZUL LTDA', 99.90, localtimestamp - interval '5 days', 'N', 'A', 'S', 0),
  (101005, 1, '52261204252011000110550010001010051101000050', '1', 101005, 101005, 'AUTORIZADA', 'NFE',
   '04252011000110', 'AGROPECUARIA SERRA AZUL LTDA', 4100.00, localtimestamp - interval '6 days', 'S', 'A', 'S', 0),
  (101006, 1, '52261204252011000110550010001010061101000065', '1', 101006, NULL, 'AUTORIZADA', 'NFE',
   '04252011000110', 'AGROPECUARIA SERRA AZUL LTDA', 310.00, localtimestamp - interval '7 days', 'S', 'M', 'N', 0),
  (101007, 1, '52261204252011000110550010001010071101000070', '1', 101007, 101007, 'CANCELADA', 'NFE',
   '04252011000110', 'AGROPECUARIA SERRA AZUL LTDA', 45.00, localtimestamp - interval '8 days', 'N', 'A', 'N', 0),
  (101008, 1, '52261204252011000110550010001010081101000086', '1', 101008, 101008, 'AUTORIZADA', 'NFE',
   '04252011000110', 'AGROPECUARIA SERRA AZUL LTDA', 12.00, localtimestamp - interval '9 days', 'N', 'A', 'N', 1),
  (101011, 1, '52261204252011000110570010001011011101100015', '1', 101101, 101011, 'AUTORIZADA', 'CTE',
   '04252011000110', 'AGROPECUARIA SERRA AZUL LTDA', 640.00, localtimestamp - interval '2 days', 'N', 'A', 'N', 0),
  (101012, 1, '52261204252011000110570010001011021101100020', '1', 101102, 101012, 'AUTORIZADA', 'CTE',
   '04252011000110', 'AGROPECUARIA SERRA AZUL LTDA', 720.00, localtimestamp - interval '3 days', 'N', 'A', 'S', 0);
INSERT INTO kovra_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, codigo_evento, data_evento, usuario,
    webservice_retorno) VALUES
  (101002, '52261204252011000110550010001010021101000023', '2', localtimestamp - interval '2 days', 'KOVRA_USER',
   '<retEnvEvento><cStat>128</cStat><retEvento><infEvento><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo></infEvento></retEvento></retEnvEvento>'),
  (101003, '52261204252011000110550010001010031101000039', '2', localtimestamp - interval '3 days', 'KOVRA_USER', NULL),
  (101004, '52261204252011000110550010001010031101000039', '1', localtimestamp - interval '2 days', 'KOVRA_USER', NULL),
  (101005, '52261204252011000110550010001010041101000044', '3', localtimestamp - interval '4 days', 'KOVRA_USER', NULL),
  (101006, '52261204252011000110550010001010051101000050', '2', localtimestamp - interval '5 days', 'KOVRA_USER', NULL),
  (101012, '52261204252011000110570010001011021101100020', 'X', localtimestamp - interval '2 days', 'KOVRA_USER', NULL);
-- Company 1's header checks a typed NF-e key at the XML-database service of kovra-sandbox.
UPDATE kovra_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1 WHERE codigo_empresa = 1;
INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (101001, 'XmlDbISDM', 'http://127.0.0.1:18095/', NULL, NULL);

-- The freight integration brought back the carrier's two CT-e listed above: one of a load,
-- one complementing it, still without their XML; the Multi CTe imports take the freight
-- category of purchases for both kinds (the tab shows for a company with the integration).
INSERT INTO kovra_ven.item_multicte (id_item_multicte, integrado, protocolo_integracao, protocolo_integracao_carga,
    token_nf, cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_finalizado) VALUES
  (101001, 1, 101001, 101000, 'TK101001', 101101, '1', '52261204252011000110570010001011011101100015',
   localtimestamp - interval '2 days', 'A', 0);
INSERT INTO kovra_ven.multicte_complementar (id_multicte_complementar, integrado, protocolo_integracao, cte_numero,
    cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_finalizado) VALUES
  (101002, 1, 101002, 101102, '1', '52261204252011000110570010001011021101100020', localtimestamp - interval '3 days',
   'A', 0);
UPDATE kovra_ven.parametros SET multicte_categoria = 100004, multicte_comp_categoria = 100004
 WHERE codigo_empresa IN (1, 2);
