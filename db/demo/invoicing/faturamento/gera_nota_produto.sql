-- Hand-made notes and the representative's split: the plant's representative "ATACADAO CO"
-- (customer 1002) buys for his customers 1001, 1003 and 1004; load lists 2301 (split by quantity,
-- mode 'A'), 2302 (split by weight, mode 'M') and 2303 (notes by hand) each carry one order of
-- his, with 10 boxes packed at 250 kg; load list 2304 carries products with components and
-- with substitutes and their free batches, for notes made by hand.

-- Payment conditions keep a key of their own; every customer situation allows both.
UPDATE kovra_ven.condicao_pagamento SET sequencial_condicao_pagamento = codigo_condicao_pagamento;
UPDATE kovra_fin.cliente SET sequencial_situacao_cliente = 1, nome_fantazia = e.fantasia
  FROM kovra_ven.entidade e WHERE e.id_entidade = kovra_fin.cliente.id_entidade;
INSERT INTO kovra_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (1, 1), (1, 2);

INSERT INTO kovra_fin.representante (codigo_representante, razao_social, nome_fantasia)
VALUES (1002, 'ATACADAO CENTRO OESTE LTDA', 'ATACADAO CO');
INSERT INTO kovra_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES
  (1001, 1002), (1002, 1002), (1003, 1002), (1004, 1002) ON CONFLICT DO NOTHING;

-- Charge types: a bank slip needs its account per charge type; 23001 has none.
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, sequencial_conta_corrente) VALUES
  (23001, 'BOLETO SEM CONTA', 'CO', NULL), (23002, 'CARTEIRA', 'CA', NULL), (23003, 'BOLETO BRADESCO', 'CO', 1);
INSERT INTO kovra_fin.conta_corrente_especie (id_especie_cobranca, sequencial_conta_corrente) VALUES (23003, 1);

-- List prices and the ICMS rows of category 1 by destination; the North (customer 1004, PA)
-- has none.
INSERT INTO kovra_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (23001, 'PAUTA FISCAL GO');
UPDATE kovra.config_kovra SET tabela_pauta = 23001;
INSERT INTO kovra_ven.item_grupo_icms (id_item_grupo_icms, id_grupo_icms, codigo_situacao_tributaria, cfop, aliquota_icms,
    sequencial_categoria_pedido, destino, codigo_natureza_operacao)
SELECT 23000 + row_number() OVER (ORDER BY g.grupo, r.regiao), g.grupo, g.cst, CASE WHEN r.regiao = 'CO' THEN g.cfop ELSE '6' || substr(g.cfop, 2) END,
       g.aliquota, 1, r.regiao, CASE WHEN r.regiao = 'CO' THEN g.cfop ELSE '6' || substr(g.cfop, 2) END
  FROM (VALUES (1, '000', '5101', 12), (2, '040', '5102', 0)) g(grupo, cst, cfop, aliquota),
       (VALUES ('NE'), ('CO'), ('SE'), ('S')) r(regiao);

INSERT INTO kovra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, romaneio_composicao,
    id_grupo_icms, peso_bruto) VALUES
  (23001, '2301', 'MIUDOS BOVINOS CONGELADOS CX', 'CX', 0, 1, 24.5),
  (23002, '2302', 'KIT FEIJOADA', 'UN', 1, 1, 4),
  (23003, '2303', 'PE SUINO SALGADO', 'KG', 0, 1, 1),
  (23004, '2304', 'ORELHA SUINA SALGADA', 'KG', 0, 1, 1),
  (23005, '2305', 'CUPIM BOVINO RESFRIADO', 'KG', 0, 1, 6),
  (23006, '2306', 'CUPIM BOVINO EMBALADO A VACUO', 'KG', 0, 1, 6);
INSERT INTO kovra_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade, codigo_almoxarifado) VALUES
  (23002, 23003, 2, 1), (23002, 23004, 2, 1);
INSERT INTO kovra_ven.grupo_produto (sequencial_produto, produto_substituido) VALUES (23005, 23006);
INSERT INTO kovra_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES
  (23001, 23001, 95.00), (23001, 23005, 31.50);

INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data, situacao, placa_veiculo, uf_placa,
    numero_lacre, codigo_modalidade_frete, sequencial_transportadora, codigo_veiculo, horario_saida, observacoes) VALUES
  (2301, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 13.0/24, 'A', 'RVD2A34', 'GO', 'L-23011', 0, 1, 1, '14:00', 'Representante: distribuir por quantidade'),
  (2302, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 13.5/24, 'A', 'RVD2A34', 'GO', 'L-23021', 0, 1, 1, '14:30', 'Representante: distribuir por peso'),
  (2303, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 14.0/24, 'A', 'RVD2A34', 'GO', 'L-23031', 0, 1, 1, '15:00', 'Representante: notas manuais'),
  (2304, 1, trunc(oracle.sysdate()), trunc(oracle.sysdate()) + 1 + 14.5/24, 'A', 'RVD5B67', 'GO', 'L-23041', 0, 1, 2, '15:30', 'Kits e substitutos');
INSERT INTO kovra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
    sequencial_categoria_pedido, data_emissao, sequencial_romaneio, situacao, codigo_condicao_pagamento, expedido,
    ordem_carregamento, valor_frete) VALUES
  (23001, 123001, 1, 1002, 1002, 1, trunc(oracle.sysdate()), 2301, 'A', 1, 1, 1, 0),
  (23002, 123002, 1, 1002, 1002, 1, trunc(oracle.sysdate()), 2302, 'A', 1, 1, 1, 0),
  (23003, 123003, 1, 1002, 1002, 1, trunc(oracle.sysdate()), 2303, 'A', 1, 1, 1, 0),
  (23004, 123004, 1, 1002, 1002, 1, trunc(oracle.sysdate()), 2304, 'A', 2, 1, 1, 50);
INSERT INTO kovra_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, peso,
    codigo_almoxarifado, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, preco_unitario,
    desconto, expedido) VALUES
  (23001, 23001, 23001, 10, 250, 1, 10, 10, 250, 250, 98.00, 0, 1),
  (23002, 23002, 23001, 10, 250, 1, 10, 10, 250, 250, 98.00, 0, 1),
  (23003, 23003, 23001, 10, 250, 1, 10, 10, 250, 250, 98.00, 0, 1),
  (23004, 23004, 23001, 6, 147, 1, 6, 6, 147, 150, 98.00, 10, 1),
  (23005, 23004, 23002, 2, 16, 1, 2, 2, 16, 17.2, 60.00, 0, 1),
  (23006, 23004, 23005, 3, 18, 1, 3, 3, 18, 18.6, 32.00, 0, 1),
  (23007, 23004, 23006, 3, 18, 1, 3, 3, 18, 18.9, 33.00, 0, 1);
-- Boxes of 25 kg gross (0.5 kg packing) on the three split orders; six boxes of 24.5 kg on
-- 2304; the kit's two parts four pieces each; the plain cupim's only batch is already
-- taken, its vacuum-packed substitute, ordered too, has three free.
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, codigo_almoxarifado,
    peso, peso_embalagem, distribuido, id_item_saida_produto, sequencial_pedido)
SELECT 23000 + (i.n - 1) * 10 + b.k, i.item, 23001, 1, 25, 0.5, 0, NULL, i.pedido
  FROM (VALUES (1, 23001, 23001), (2, 23002, 23002), (3, 23003, 23003)) i(n, item, pedido), generate_series(1, 10) b(k);
INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, codigo_almoxarifado,
    peso, peso_embalagem, distribuido, id_item_saida_produto, sequencial_pedido) VALUES
  (23101, 23004, 23001, 1, 24.5, 0.5, 0, NULL, 23004), (23102, 23004, 23001, 1, 24.5, 0.5, 0, NULL, 23004),
  (23103, 23004, 23001, 1, 24.5, 0.5, 0, NULL, 23004), (23104, 23004, 23001, 1, 24.5, 0.5, 0, NULL, 23004),
  (23105, 23004, 23001, 1, 24.5, 0.5, 0, NULL, 23004), (23106, 23004, 23001, 1, 24.5, 0.5, 0, NULL, 23004),
  (23111, 23005, 23003, 1, 2.1, 0.1, 0, NULL, 23004), (23112, 23005, 23003, 1, 2.1, 0.1, 0, NULL, 23004),
  (23113, 23005, 23003, 1, 2.1, 0.1, 0, NULL, 23004), (23114, 23005, 23003, 1, 2.1, 0.1, 0, NULL, 23004),
  (23115, 23005, 23004, 1, 1.6, 0.1, 0, NULL, 23004), (23116, 23005, 23004, 1, 1.6, 0.1, 0, NULL, 23004),
  (23117, 23005, 23004, 1, 1.6, 0.1, 0, NULL, 23004), (23118, 23005, 23004, 1, 1.6, 0.1, 0, NULL, 23004),
  (23121, 23006, 23005, 1, 6.2, 0.2, 1, 23999, 23004),
  (23122, 23007, 23006, 1, 6.3, 0.3, 0, NULL, 23004), (23123, 23007, 23006, 1, 6.3, 0.3, 0, NULL, 23004),
  (23124, 23007, 23006, 1, 6.3, 0.3, 0, NULL, 23004);
