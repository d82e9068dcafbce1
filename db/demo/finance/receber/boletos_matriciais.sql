-- Dot-matrix slips: Banco Real and Credinosp with their layouts (banks 1 and 237 have theirs),
-- a charge kind with a minimum slip amount, an additional fee and a daily interest of 0,33%,
-- and note 34401 (number 344) of customer 1002 (billed in São Paulo) with three open titles at Bradesco: 30,00 (under the
-- minimum), 50,00 and 1.000,00, the last with a discount and two note numbers as observations.
INSERT INTO kovra_fin.banco (codigo_banco, nome, procedure_imprime_boleto) VALUES
  (356, 'BANCO REAL S.A.', 'ex_imprime_boletos_nota_saida_real'),
  (89, 'CREDINOSP COOPERATIVA DE CREDITO', 'ex_imprime_boletos_nota_saida_credinosp');
INSERT INTO kovra_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, sequencial_conta_corrente, valor_minimo,
    taxa_adicional, percentual_mora_diaria) VALUES
  (34401, 'BOLETO MATRICIAL', 'CO', 1, 50.00, 2.50, 0.33);
INSERT INTO kovra_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, data_emissao,
    numero_pedido, situacao, id_especie_cobranca, codigo_representante) VALUES
  (34401, 1, 1002, 1, DATE '2026-12-10', 34401, 'F', 34401, 7);
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida,
    codigo_cliente, situacao, origem, sequencial_pedido, valor_total) VALUES
  (34401, 1, 344, '1', 'NF', DATE '2026-12-10', DATE '2026-12-10', 1002, 'I', 'A', 34401, 1080.00);
INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
    data_emissao, data_vencimento, valor, codigo_banco, id_especie_cobranca, sequencial_nota_saida, sequencial_pedido,
    situacao, mora_diaria, desconto, data_desconto) VALUES
  (34401, 1, '34401-1', 1, 1002, DATE '2026-12-10', DATE '2027-01-09', 30.00, 237, 34401, 34401, 34401, 'G', 0.10, NULL, NULL),
  (34402, 1, '34401-2', 2, 1002, DATE '2026-12-10', DATE '2027-02-08', 50.00, 237, 34401, 34401, 34401, 'G', 0.17, NULL, NULL),
  (34403, 1, '34401-3', 3, 1002, DATE '2026-12-10', DATE '2027-03-10', 1000.00, 237, 34401, 34401, 34401, 'G', 3.30, 2,
   DATE '2027-03-01');
INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (34401, 34401), (34402, 34401), (34403, 34401);
INSERT INTO kovra_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao2) VALUES
  (34401, 34403, '123'), (34402, 34403, '124');
