-- Return notes on the plants' pre-printed forms (211000-211999), from the returns screen
-- "Devoluções Notas Saída": each return refers to outbound notes of its plant, whose company
-- chooses the form (4 Zalvento, 5 Mirocca, 6 the chemical products, any other Vantero's own).
--   211001 company 1, open: two products, a promotional discount of its outbound note, the
--          note's observation; two notes referred to
--   211002 company 1, printed already under 1238
--   211003 company 1, cancelled
--   211004 company 4 (Zalvento), open
--   211005 company 5 (Mirocca), open
--   211006 company 6, open
--   211007 company 1, open, without referenced notes
-- Carvela's forms print the body observation of outbound note 1202.
-- The customer's farm 211001 may stand for its address. The owner sets the form in
-- KOVRA.CONFIG_KOVRA.IMPRIME_NOTA_DEVOLUCAO (the clerk's role cannot).
INSERT INTO kovra_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, endereco, bairro, cidade, cep, uf,
    codigo_cliente) VALUES
  (211001, NULL, 'FAZENDA SANTA LUZIA, KM 12', 'ZONA RURAL', 'MINEIROS', '75830-000', 'GO', 1002);

UPDATE kovra_mat.natureza_operacao SET nome = 'DEVOLUCAO DE VENDA' WHERE codigo_natureza_operacao = 1202 AND nome IS NULL;

-- The outbound notes returned.
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
    sequencial_categoria_pedido, data_emissao, situacao) VALUES
  (211001, 1201, 1, 1002, 1, trunc(sysdate()) - 8, 'I'),
  (211002, 1202, 1, 1002, 1, trunc(sysdate()) - 7, 'I'),
  (211003, 1203, 1, 1002, 1, trunc(sysdate()) - 7, 'I'),
  (211004, 6901, 4, 1001, 1, trunc(sysdate()) - 6, 'I'),
  (211005, 7901, 5, 1003, 1, trunc(sysdate()) - 6, 'I'),
  (211006, 601, 6, 1002, 1, trunc(sysdate()) - 6, 'I');
UPDATE kovra_mat.nota_saida SET observacoes_corpo = 'MERCADORIA CONFERIDA NA ENTREGA PELO CLIENTE'
 WHERE sequencial_nota_saida = 211002;
INSERT INTO kovra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor) VALUES
  (211001, 211001, 'PR', 2, 34.40),
  (211002, 211001, 'ES', 1, 17.20);

-- The return notes: each is an incoming note of its company, with its nature and taxes in its items.
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_cliente,
    data_emissao, data_entrada, total_produtos, valor_total, frete, despesas_acessorias, valor_ipi, peso_bruto,
    peso_liquido, especie_volumes, quantidade_volumes, placa_veiculo, tipo_frete, sequencial_transportadora,
    observacoes, situacao) VALUES
  (211001, 1, 1240, '1', 1002, trunc(sysdate()), trunc(sysdate()), 2413.40, 2379.00, 0, 0, 0, 98.000, 90.000,
   'CAIXAS', 6, 'QRT4B21', 'C', NULL,
   'Devolução parcial das notas 1201 e 1202:' || chr(13) || chr(10) || 'avaria no transporte, caixas amassadas.', 'F'),
  (211002, 1, 1238, '1', 1002, trunc(sysdate()) - 2, trunc(sysdate()) - 2, 215.00, 215.00, 0, 0, 0, 11.000, 10.000,
   'CAIXAS', 1, NULL, 'F', NULL, NULL, 'F'),
  (211003, 1, 1237, '1', 1002, trunc(sysdate()) - 2, trunc(sysdate()) - 2, 215.00, 215.00, 0, 0, 0, 11.000, 10.000,
   'CAIXAS', 1, NULL, 'F', NULL, NULL, 'F'),
  (211004, 4, 7301, '1', 1001, trunc(sysdate()), trunc(sysdate()), 645.00, 645.00, 0, 0, 0, 32.000, 30.000,
   'CAIXAS', 3, NULL, 'F', NULL, NULL, 'F'),
  (211005, 5, 8301, '1', 1003, trunc(sysdate()), trunc(sysdate()), 430.00, 430.00, 0, 0, 0, 21.000, 20.000,
   'CAIXAS', 2, NULL, 'F', NULL, NULL, 'F'),
  (211006, 6, 601, '1', 1002, trunc(sysdate()), trunc(sysdate()), 215.00, 215.00, 0, 0, 0, 11.000, 10.000,
   'CAIXAS', 1, NULL, 'F', NULL, NULL, 'F'),
  (211007, 1, 1241, '1', 1002, trunc(sysdate()), trunc(sysdate()), 0, 0, 0, 0, 0, 0, 0,
   NULL, 0, NULL, 'F', NULL, 'Devolução sem nota de origem informada.', 'F');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, quantidade, valor_unitario,
    valor_total, codigo_situacao_tributaria, base_calculo_icms, icms, valor_icms_nfe, codigo_natureza_operacao) VALUES
  (211001, 211001, 6, 0, 2413.40, '000', 2413.40, 12, 289.61, 1202),
  (211002, 211002, 1, 0, 215.00, '000', 215.00, 12, 25.80, 1202),
  (211003, 211003, 1, 0, 215.00, '000', 215.00, 12, 25.80, 1202),
  (211004, 211004, 3, 0, 645.00, '000', 645.00, 12, 77.40, 2202),
  (211005, 211005, 2, 0, 430.00, '000', 430.00, 0, 0, 3202),
  (211006, 211006, 1, 0, 215.00, '000', 215.00, 12, 25.80, 1202),
  (211007, 211007, 0, 0, 0, '000', 0, 0, 0, 1202);
INSERT INTO kovra_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente,
    sequencial_transportadora, tipo_frete, sequencial_nota_saida, situacao, numero_nota_entrada, tipo_nota) VALUES
  (211001, 211001, 1002, NULL, 'C', 211001, 'A', NULL, 'NF'),
  (211002, 211002, 1002, NULL, 'F', 211003, 'I', 1238, 'NF'),
  (211003, 211003, 1002, NULL, 'F', 211003, 'C', NULL, 'NF'),
  (211004, 211004, 1001, NULL, 'F', 211004, 'A', NULL, 'NF'),
  (211005, 211005, 1003, NULL, 'F', 211005, 'A', NULL, 'NF'),
  (211006, 211006, 1002, NULL, 'F', 211006, 'A', NULL, 'NF'),
  (211007, 211007, 1002, NULL, 'F', NULL, 'A', NULL, 'NF');
INSERT INTO kovra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida) VALUES
  (211001, 211001, 211001), (211002, 211001, 211002), (211003, 211002, 211003), (211004, 211003, 211003),
  (211005, 211004, 211004), (211006, 211005, 211005), (211007, 211006, 211006);
INSERT INTO kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
    sequencial_produto, quantidade, peso, valor_unitario, valor_total, codigo_natureza_operacao,
    codigo_situacao_tributaria, codigo_almoxarifado) VALUES
  (211001, 211001, 211001, 1, 5, 80.000, 21.50, 1720.00, 1202, '000', 1),
  (211002, 211001, 211002, 3, 1, 10.000, 69.34, 693.40, 1202, '000', 1),
  (211004, 211002, 211003, 1, 1, 10.000, 21.50, 215.00, 1202, '000', 1),
  (211005, 211003, 211004, 1, 1, 10.000, 21.50, 215.00, 1202, '000', 1),
  (211006, 211004, 211005, 1, 3, 30.000, 21.50, 645.00, 2202, '000', 1),
  (211007, 211005, 211006, 1, 2, 20.000, 21.50, 430.00, 3202, '000', 1),
  (211008, 211006, 211007, 1, 1, 10.000, 21.50, 215.00, 1202, '000', 1);
