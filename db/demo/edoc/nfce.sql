-- Company 1's terminals speak to the document-manager stand-in of the sandbox; the demo
-- coupons carry the access keys their terminal gave them; terminal 26201 closed its cash
-- the day before.
INSERT INTO kovra_pdv.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
  edoc_serie_scan, edoc_motivos_contingencia, edoc_delimitador, versao_xml_nfce, versao_xml, forma_impressao,
  serie_nota, serie_nfe, contingencia_forma, tipo_emissao_contingencia, identificacao_ambiente_nfce)
VALUES (1, 'demo', 'http://127.0.0.1', '18082', 'FRIGOVALE', 'demo', '900',
  'Sem acesso à internet;Servidor da SEFAZ fora do ar; Queda de energia ;', '|', '4.00', '4.00', 'L', 1, 1, 9, 9, 2)
ON CONFLICT DO NOTHING;
UPDATE kovra_pdv.cupom c
   SET chave_acesso = b.base || kovra_pdv.digito_chave_acesso(b.base), senha_chave_acesso = substr(b.base, 36, 8)
  FROM (SELECT id_cupom, '52' || to_char(CURRENT_DATE, 'YYMM') || '11222333000181' || '65' || lpad(serie::text, 3, '0') ||
               lpad(numero_cupom::text, 9, '0') || '1' || lpad(mod(id_cupom * 7919 + 13, 99999999)::text, 8, '0') AS base
          FROM kovra_pdv.cupom WHERE id_cupom IN (26301, 26302)) b
 WHERE c.id_cupom = b.id_cupom AND c.chave_acesso IS NULL;
INSERT INTO kovra_pdv.fechamento (id_fechamento, sequencial_pdv, data_fechamento)
VALUES (26401, 26201, CURRENT_DATE - 1) ON CONFLICT DO NOTHING;
INSERT INTO kovra_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, utiliza_intermediador)
VALUES (26401, 'VENDA BALCAO', 0) ON CONFLICT DO NOTHING;
UPDATE kovra_pdv.cupom SET sequencial_categoria_pedido = 26401 WHERE id_cupom IN (26301, 26302)
   AND sequencial_categoria_pedido IS NULL;
