-- Notes of the last four outbound forms, all for customer 33001 (Sao Paulo), copied from note
-- 33001, on load list 183000 (driver 33001) or 183001 (the driver's name typed on the list):
--   Velastre (company 2, load list 183000, own numbers 183001-183005): 183001 9 items, 183002 10,
--     183003 11, 183004 13 (its last quantity 1), 183005 already printed ('I', 4991), two items;
--     each with a body observation of about 150 characters;
--   Osmira: 183101 company 6 with ICMS; 183102 the "SOAP" company 81 with ICMS
--     substitution; 183103 company 60, whose next number is 1000000; 183104 9 items and
--     183105 10 items, both with a promotional discount of 5 %; 183106 a blank volume species
--     (company 2);
--   Solvenda and Sabrino (company 3, "AGRI", load list 183001, listed as goods 'GE'):
--     183201 15 products and the note's observation (16 rows: 17 counted by Solvenda, 16 by
--     Sabrino), 183202 16 products and the observation (18 and 17 counted), 183203 18
--     products and five titles in dollars, 183204 sold to the rural property 183000 with a
--     56-character product observation, no carrier, due on presentation ("C/APRES."), two
--     titles in "REAL"; 183205 company 60 (next number 1000000).
INSERT INTO kovra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, uf, ramo_atividade)
  VALUES (60, 'COMERCIAL OSMIRA DE ALIMENTOS LTDA', 'OSMIRA COMERCIAL', '60.606.060/0001-60', '606060606', 'SP', 'COME'),
         (81, 'SAPONARIA OSMIRA LTDA', 'OSMIRA SABOES', '18.300.018/0001-30', '183000183', 'GO', 'SOAP');
INSERT INTO kovra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (60, 999999), (81, 183000);
INSERT INTO kovra_ven.romaneio
  SELECT (jsonb_populate_record(r, jsonb_build_object('sequencial_romaneio', k.romaneio, 'nome_motorista', k.motorista))).*
    FROM kovra_ven.romaneio r, (VALUES (183000, NULL), (183001, 'PEDRO ALVES DA SILVA')) AS k(romaneio, motorista)
   WHERE r.sequencial_romaneio = 33001;
INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, vencimento_nota)
  VALUES (183000, 'VENDA A VISTA NA APRESENTACAO', 1, 'A');
INSERT INTO kovra_agr.propriedade_rural (id_propriedade_rural, nome, inscricao_estadual, endereco, cep, cidade, uf, fone)
  VALUES (183000, 'FAZENDA BOA ESPERANCA', '0183000183', 'ROD GO 174 KM 40', '75901-970', 'RIO VERDE', 'GO', '(64) 3621-1830');
INSERT INTO kovra_ven.linha_produto (id_linha_produto, id_grupo_linha, descricao) VALUES (183000, NULL, 'DIANTEIRO BOVINO');
INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, id_linha_produto, tipo_frete,
    observacao)
  SELECT 183000 + g, 183000 + g, 'ACEM BOVINO CORTE ' || g, 'KG', 183000, 'C',
         CASE g WHEN 20 THEN 'MANTER REFRIGERADO ENTRE 0 E 4 GRAUS, CONSUMIR EM 3 DIAS' END
    FROM generate_series(1, 20) g;
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
  sequencial_romaneio, numero_pedido, situacao, despesa_adicional, desconto_promocional, sequencial_transportadora)
  SELECT k.nota, k.empresa, 33001, k.categoria, DATE '2026-12-01', k.romaneio, k.nota, 'F', 0, k.desconto, k.transportadora
    FROM (VALUES (183001, 2, 1, 183000, 0, 33001), (183002, 2, 1, 183000, 0, 33001), (183003, 2, 1, 183000, 0, 33001),
                 (183004, 2, 1, 183000, 0, 33001), (183005, 2, 1, 183000, 0, 33001), (183101, 6, 1, 183000, 0, 33001),
                 (183102, 81, 1, 183000, 0, 33001), (183103, 60, 1, 183000, 0, 33001), (183104, 2, 1, 183000, 5, 33001),
                 (183105, 2, 1, 183000, 5, 33001), (183106, 2, 1, 183000, 0, 33001), (183201, 3, 1, 183001, 0, 33001),
                 (183202, 3, 1, 183001, 0, 33001), (183203, 3, 1, 183001, 0, 33001), (183204, 3, 183000, 183001, 0, NULL),
                 (183205, 60, 1, 183001, 0, 33001))
         AS k(nota, empresa, categoria, romaneio, desconto, transportadora);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
  codigo_cliente, situacao, origem, sequencial_romaneio, sequencial_pedido, valor_total, total_produtos, peso_liquido,
  peso_bruto, quantidade_volumes, especie_volumes, marca, tipo_frete, frete, sequencial_transportadora, observacoes,
  observacoes_corpo, sequencial_categoria_pedido, id_propriedade_rural)
  SELECT p.sequencial_pedido, p.codigo_empresa, CASE p.sequencial_pedido WHEN 183005 THEN 4991 ELSE p.sequencial_pedido END,
         n.serie, n.especie, n.data_emissao, n.data_saida, 33001, CASE p.sequencial_pedido WHEN 183005 THEN 'I' ELSE 'G' END,
         n.origem, p.sequencial_romaneio, p.sequencial_pedido, n.valor_total, n.total_produtos, n.peso_liquido, n.peso_bruto,
         n.quantidade_volumes, CASE p.sequencial_pedido WHEN 183106 THEN ' ' ELSE n.especie_volumes END, n.marca, n.tipo_frete, 120,
         p.sequencial_transportadora,
         CASE WHEN p.sequencial_pedido BETWEEN 183201 AND 183202 THEN 'PRODUTO SUJEITO A INSPECAO FEDERAL' END,
         CASE WHEN p.sequencial_pedido < 183100 THEN
           'LOTE ' || p.sequencial_pedido || ' - CARNE BOVINA RESFRIADA, TRANSPORTE EM CAMINHAO FRIGORIFICO A TEMPERATURA '
           || 'ENTRE 0 E 4 GRAUS, DESCARGA NA DOCA 2 DO CLIENTE ATE AS 10 HORAS' END,
         p.sequencial_categoria_pedido, CASE p.sequencial_pedido WHEN 183204 THEN 183000 END
    FROM kovra_mat.nota_saida n, kovra_ven.pedido p
   WHERE n.sequencial_nota_saida = 33001 AND p.sequencial_pedido BETWEEN 183001 AND 183205;
INSERT INTO kovra_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida, sequencial_pedido, tipo_item)
  SELECT sequencial_nota_saida, sequencial_romaneio, sequencial_nota_saida, sequencial_pedido, 'GE'
    FROM kovra_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 183201 AND 183205;
-- the items: product g of the note at 20 + g a kilo, 10 + g kilos; the last one's quantity 3
-- but on 183004; sold by the kilo on the notes of company 3 and 60
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    numero_lote_produto)
  SELECT 100 * k.nota + g, k.nota, 183000 + CASE WHEN k.nota = 183204 AND g = 2 THEN 20 ELSE g END,
         CASE WHEN k.nota > 183200 THEN 10 + g WHEN g = k.itens AND k.nota <> 183004 THEN 3 ELSE 1 END, 10 + g, NULL
    FROM (VALUES (183001, 9), (183002, 10), (183003, 11), (183004, 13), (183005, 2), (183101, 3), (183102, 3), (183103, 2),
                 (183104, 9), (183105, 10), (183106, 2), (183201, 15), (183202, 16), (183203, 18), (183204, 2), (183205, 2))
         AS k(nota, itens),
         generate_series(1, k.itens) g;
INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, valor_total, codigo_situacao_tributaria, cfop, tipo_unidade_medida, sequencial_item_pedido)
  SELECT ip.sequencial_item_pedido, ip.sequencial_pedido, ip.sequencial_produto, ip.quantidade, ip.peso, 20 + ip.sequencial_item_pedido % 100,
         round(ip.peso * (20 + ip.sequencial_item_pedido % 100), 2), '000', 5101, 'P', ip.sequencial_item_pedido
    FROM kovra_ven.item_pedido ip WHERE ip.sequencial_pedido BETWEEN 183001 AND 183205;
-- 12 % of ICMS; the "SOAP" company's note with substitution
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, sequencial_nota_saida, codigo_tipo_imposto,
    imposto, base_calculo, aliquota, imposto_debitado)
  SELECT id_item_saida_produto, id_item_saida_produto, sequencial_nota_saida, 1, 'ICMS', valor_total, 12,
         round(valor_total * 0.12, 2)
    FROM kovra_ven.item_saida_produto WHERE sequencial_nota_saida BETWEEN 183001 AND 183205;
INSERT INTO kovra_fis.tributacao_saida (id_tributacao_saida, id_item_saida_produto, imposto, base_calculo, aliquota, imposto_debitado)
  SELECT 1000000000 + id_item_saida_produto, id_item_saida_produto, 'ICMSST', round(valor_total * 1.4, 2), 18,
         round(valor_total * 1.4 * 0.18 - valor_total * 0.12, 2)
    FROM kovra_ven.item_saida_produto WHERE sequencial_nota_saida = 183102;
UPDATE kovra_mat.nota_saida n SET total_produtos = s.total, valor_total = s.total + 120, peso_liquido = s.peso
  FROM (SELECT sequencial_nota_saida, sum(valor_total) total, sum(peso) peso FROM kovra_ven.item_saida_produto
         WHERE sequencial_nota_saida BETWEEN 183001 AND 183205 GROUP BY sequencial_nota_saida) s
 WHERE n.sequencial_nota_saida = s.sequencial_nota_saida;
-- two titles a note, five on 183203 in dollars, the Velastre notes' second one an advance
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
  data_emissao, data_vencimento, valor, sequencial_nota_saida, sequencial_pedido, codigo_indice, titulo_adiantamento)
  SELECT 10 * n.sequencial_nota_saida + g, n.codigo_empresa, n.nota_saida || '-' || g, g, 33001, DATE '2026-12-01',
         DATE '2026-12-01' + 28 * g, round(n.valor_total / k.titulos, 2), n.sequencial_nota_saida, n.sequencial_pedido,
         CASE WHEN n.sequencial_nota_saida = 183203 THEN 36001 ELSE 1 END,
         CASE WHEN n.sequencial_nota_saida < 183100 AND g = 2 THEN 1 ELSE 0 END
    FROM kovra_mat.nota_saida n,
         LATERAL (SELECT CASE WHEN n.sequencial_nota_saida = 183203 THEN 5 ELSE 2 END titulos) k,
         LATERAL generate_series(1, k.titulos) g
   WHERE n.sequencial_nota_saida BETWEEN 183001 AND 183205;
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  SELECT sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido FROM kovra_fin.titulo_receber
   WHERE sequencial_nota_saida BETWEEN 183001 AND 183205;
-- the stock entries of the Sabrino notes' batches, one a product row
INSERT INTO kovra_ven.conta_corrente_produto (sequencial_conta_corrente, codigo_empresa, sequencial_produto, operacao,
    documento, data_movimento, quantidade, peso)
  SELECT sequencial_item_pedido, 3, sequencial_produto, 'S', NULL, DATE '2026-12-01', quantidade, peso
    FROM kovra_ven.item_pedido WHERE sequencial_pedido BETWEEN 183201 AND 183205;
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso,
    sequencial_conta_corrente)
  SELECT sequencial_item_pedido, sequencial_item_pedido, sequencial_produto, peso, sequencial_item_pedido
    FROM kovra_ven.item_pedido WHERE sequencial_pedido BETWEEN 183201 AND 183205;
UPDATE kovra.config_kovra SET inscricao_nota_sabrino = 'I.E. 10.183.000-7',
       devolucao_embalagem_sabrino =
         'ROD GO 174 KM 40, ZONA RURAL, RIO VERDE/GO - AGENDAR A DEVOLUCAO PELO FONE (64) 3621-1830 COM O SR. JOAO';
