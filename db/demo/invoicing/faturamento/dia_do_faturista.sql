-- A clerk's day from the menus: what the README walks through shows on today's invoicing
-- screen of its company (a load list is listed for the day of its date, and only with an
-- order that has something to invoice), and the invoiced-notes browser is reached.

-- The representative's load lists wait for their split today, before the seal is put on
-- at closing: "Dis&tribuir" shows for a pending load list only.
UPDATE kovra_ven.romaneio SET data = data - 1, numero_lacre = NULL WHERE sequencial_romaneio BETWEEN 2301 AND 2304;
-- The freight, batch-formation and operation-type load lists are today's too.
UPDATE kovra_ven.romaneio SET data = data - 1, data_saida = data_saida - 1, data_emissao = trunc(oracle.sysdate())
 WHERE sequencial_romaneio IN (2090, 2100, 2101, 2102, 2103, 2150, 2151) AND trunc(data) > trunc(oracle.sysdate());

-- The branch's (company 2) load lists of the document manager are today's, and their
-- orders carry what was invoiced.
UPDATE kovra_ven.romaneio SET data = trunc(oracle.sysdate()) + 8.0/24
 WHERE sequencial_romaneio IN (27300, 29200, 32100, 32300) AND data IS NULL;
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario,
    expedido)
SELECT 90000 + row_number() OVER (ORDER BY p.sequencial_pedido), p.sequencial_pedido, 1, 2, 160, 1, 2, 2, 160, 161,
       21.50, 1
  FROM kovra_ven.pedido p
 WHERE p.sequencial_romaneio IN (29200, 32100, 32300)
   AND NOT EXISTS (SELECT 1 FROM kovra_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido);

-- Load list 2311 of the branch: an order of the representative "ATACADAO CO" for himself,
-- charged by Bradesco slips, closed and apt to invoice. The branch makes the
-- representative's notes by hand (no split mode), so its invoicing asks "Deseja
-- distribuir?" and the note form's "Detalhes" shows the invoiced notes.
INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, placa_veiculo, uf_placa,
    numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, horario_saida, observacoes,
    id_tipo_operacao_transp) VALUES
  (2311, 2, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 9.0/24, 'A', 'RVD2A34', 'MT', 'L-23111', 0, 1, 1, '10:00',
   'Representante: notas da filial', 1);
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
    sequencial_categoria_pedido, data_emissao, sequencial_romaneio, situacao, id_especie_cobranca,
    codigo_condicao_pagamento, expedido, ordem_carregamento, valor_frete) VALUES
  (23011, 123011, 2, 1002, 1002, 1, trunc(oracle.sysdate()), 2311, 'A', 23003, 1, 1, 1, 0);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario,
    desconto, expedido) VALUES
  (23011, 23011, 23001, 10, 250, 1, 10, 10, 250, 255, 98.00, 0, 1);

-- The branch's authorised notes 27300 and 27301 are printed outbound notes, as every
-- authorised NF-e leaves its note: load list 27300 is listed among the authorised ones.
UPDATE kovra_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida IN (27300, 27301) AND situacao = 'F';

-- The branch's notes of today's load lists leave today, so its invoicing screen's tiles
-- count them as the run's own notes are counted.
UPDATE kovra_mat.nota_saida n SET data_saida = trunc(r.data)
  FROM kovra_ven.pedido p, kovra_ven.romaneio r
 WHERE p.sequencial_pedido = n.sequencial_pedido AND r.sequencial_romaneio = p.sequencial_romaneio
   AND n.codigo_empresa = 2 AND n.data_saida IS NULL AND r.sequencial_romaneio IN (27300, 29200, 32100, 32300);
