-- Notes of the Lumaris layouts (34101 of company 1, numbered 1141 below the company's other notes: the three products of note 33001, a body
-- observation of 150 characters and two observations; 34102 of company 2) and of the Mirabeno
-- layout (34111: 16 products by the kilo, one by the unit and the load list's seal, 18 rows; 34112: the same for the foreign customer,
-- an export with the order's observation).
UPDATE kovra_ven.transportadora SET tipo_pessoa = 'J' WHERE sequencial_transportadora = 33001 AND tipo_pessoa IS NULL;
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional, observacao_nota) VALUES
  (34101, 1, 33001, 1, DATE '2026-12-01', 33001, 34101, 'F', 0, NULL),
  (34102, 2, 33001, 1, DATE '2026-12-01', 33001, 34102, 'F', 0, NULL),
  (34111, 2, 33001, 1, DATE '2026-12-01', 33001, 34111, 'F', 0, NULL),
  (34112, 2, 33002, 1, DATE '2026-12-01', 33001, 34112, 'F', 0,
   'EMBARQUE PELO PORTO DE SANTOS EM CONTAINER REFRIGERADO.' || chr(13) || chr(10) ||
   'PRODUTO DESTINADO A EXPORTACAO, CARTA DE CREDITO 4471/2026, DESTINO BUENOS AIRES, ARGENTINA, INCOTERM FOB.');
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
  peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes,
  observacoes_corpo)
  SELECT k.nota, k.empresa, k.numero, serie, especie, data_emissao, data_saida, k.cliente, situacao, origem,
         sequencial_romaneio, k.nota, valor_total, total_produtos, peso_liquido, peso_bruto, quantidade_volumes,
         especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes, k.corpo
    FROM kovra_mat.nota_saida,
         (VALUES (34101, 1, 1141, 33001, rpad('LOTE 34101 - ABATE DE HOJE, CARNE COM OSSO RESFRIADA, TRANSPORTE EM CAMINHAO '
                  || 'FRIGORIFICO LACRADO, ENTREGA CONFORME PEDIDO DO CLIENTE', 150, '.')),
                 (34102, 2, 34102, 33001, 'LOTE 34102'), (34111, 2, 34111, 33001, NULL),
                 (34112, 2, 34112, 33002, NULL))
         AS k(nota, empresa, numero, cliente, corpo)
   WHERE sequencial_nota_saida = 33001;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT id_item_saida_produto - 33000 + 100 * k.nota, k.nota, sequencial_produto, quantidade, peso, valor_unitario,
         valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida
    FROM kovra_ven.item_saida_produto, (VALUES (34101), (34102)) AS k(nota)
   WHERE sequencial_nota_saida = 33001;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida)
  SELECT 100 * k.nota + g, k.nota, CASE WHEN g = 17 THEN 7 ELSE 1 + g % 5 END, CASE WHEN g = 17 THEN 4 ELSE 1 END,
         CASE WHEN g = 17 THEN NULL ELSE 11 + g % 5 END, 20, CASE WHEN g = 17 THEN 80 ELSE 20 * (11 + g % 5) END, '000', k.cfop,
         CASE WHEN g = 17 THEN 'U' ELSE 'P' END
    FROM generate_series(1, 17) g, (VALUES (34111, 5101), (34112, 7101)) AS k(nota, cfop);
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado)
  SELECT id_tributacao_saida - 33000 + 100 * k.nota, id_item_saida_produto - 33000 + 100 * k.nota, imposto, base_calculo,
         aliquota, imposto_debitado
    FROM kovra_fis.tributacao_saida, (VALUES (34101), (34102)) AS k(nota)
   WHERE id_item_saida_produto BETWEEN 33001 AND 33003;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado)
  SELECT id_item_saida_produto, id_item_saida_produto, 'ICMS', valor_total, 12, round(valor_total * 0.12, 2)
    FROM kovra_ven.item_saida_produto WHERE sequencial_nota_saida = 34111 AND sequencial_produto <> 7;
-- Rows of one product are alike, since the item query orders them by product only.
-- Base and products differ on 34111, so its observations print.
UPDATE kovra_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total
  FROM (SELECT sequencial_nota_saida, sum(valor_total) total FROM kovra_ven.item_saida_produto
         WHERE sequencial_nota_saida IN (34111, 34112) GROUP BY sequencial_nota_saida) s
 WHERE n.sequencial_nota_saida = s.sequencial_nota_saida;
