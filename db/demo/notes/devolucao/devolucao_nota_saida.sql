-- Return notes to print (92500-92599), from the returns screen "Devoluções Notas Saída" of
-- company 1: return 92500, open, of two items of outbound note 92000; return 92501, printed
-- already under its number, of outbound notes 92010 and 92021. The customer's farm 92500 may
-- stand for his address on the print. No layout of the demo's plants is installed yet: the
-- configured one gives the screen's message.
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_cliente,
    data_emissao, data_entrada, total_produtos, valor_total, frete, despesas_acessorias, peso_bruto, peso_liquido,
    especie_volumes, quantidade_volumes, placa_veiculo, tipo_frete, observacoes, situacao) VALUES
  (92500, 1, 92500, '1', 1002, trunc(sysdate()) - 1, trunc(sysdate()) - 1, 2413.40, 2413.40, 0, 0, 114.000, 103.000,
   'CAIXAS', 2, 'QRT4B21', 'C', 'Devolução parcial da nota 92000: avaria no transporte.', 'F'),
  (92501, 1, 92501, '1', 1002, trunc(sysdate()), trunc(sysdate()), 1795.20, 1795.20, 0, 0, 90.000, 82.000,
   'CAIXAS', 2, NULL, 'F', NULL, 'F');
INSERT INTO kovra_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente,
    sequencial_transportadora, tipo_frete, sequencial_nota_saida, situacao, numero_nota_entrada, tipo_nota) VALUES
  (92500, 92500, 1002, NULL, 'C', 92000, 'A', NULL, 'NF'),
  (92501, 92501, 1002, NULL, 'F', 92010, 'I', 92501, 'NF');
INSERT INTO kovra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida) VALUES
  (92500, 92500, 92000), (92501, 92501, 92010), (92502, 92501, 92021);
INSERT INTO kovra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, sequencial_produto, peso,
    valor_unitario, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, id_devolucao_cliente_nota,
    quantidade, codigo_almoxarifado) VALUES
  (92500, 92500, 1, 80.000, 21.50, 1720.00, 1202, '000', 92500, 1, 1),
  (92501, 92500, 3, 10.000, 69.30, 693.40, 1202, '000', 92500, 5, 1),
  (92502, 92501, 1, 80.000, 21.50, 1720.00, 1202, '000', 92501, 1, 1),
  (92503, 92501, 2, 2.000, 37.60, 75.20, 1202, '000', 92502, 1, 1);

INSERT INTO kovra_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, endereco, bairro, cidade, cep, uf,
    codigo_cliente) VALUES
  (92500, 'GO-1234567', 'FAZENDA BOA VISTA, KM 8', 'ZONA RURAL', 'JATAI', '75800-000', 'GO', 1002);

UPDATE kovra.config_kovra SET imprime_nota_devolucao = 'ex_impressao_nota_devolucao_vantero';
