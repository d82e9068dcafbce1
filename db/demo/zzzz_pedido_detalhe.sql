-- Order entry at the plant (company 1): the price table by number, the clients' regions,
-- agent 26001's region and category, and client 71001 with one table, one payment
-- condition and one collection species, so that a new order of it fills its terms alone.
-- Client 71002 is blocked; 71003 has no city for its CEP.

UPDATE kovra_ven.tabela_preco SET numero_tabela = sequencial_tabela_preco, tipo_preco = 'UN';
UPDATE kovra_fin.cliente SET sequencial_regiao_venda = 70002 WHERE codigo_cliente IN (1001, 1003);
UPDATE kovra_fin.cliente SET sequencial_regiao_venda = 70001 WHERE codigo_cliente = 1004;
INSERT INTO kovra_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES (2, 1, 0);
INSERT INTO kovra_fin.regiao_representante (sequencial_regiao_venda, codigo_representante) VALUES (70002, 26001);
INSERT INTO kovra_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, "default")
VALUES (1, 26001, 1), (2, 26001, 0);

INSERT INTO kovra_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES ('01310-900', 'AVENIDA PAULISTA', NULL, 'BELA VISTA');
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, cpf_cnpj, uf, ativa, cep,
    tipo_pessoa) VALUES
  (71001, 71001, 'EMPORIO PAULISTA LTDA', 'EMPORIO PAULISTA', '11.222.333/0001-81', 'SP', 1, '01310-100', 'J'),
  (71002, 71002, 'MERCEARIA BLOQUEADA LTDA', 'MERCEARIA BLOQUEADA', '11.444.777/0001-61', 'SP', 1, '01310-100', 'J'),
  (71003, 71003, 'ACOUGUE SEM CIDADE LTDA', 'ACOUGUE SEM CIDADE', '45.997.418/0001-53', 'SP', 1, '01310-900', 'J');
INSERT INTO kovra_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, uf, cep, cgc, tipo_pessoa,
    id_situacao_cliente, sequencial_situacao_cliente, sequencial_regiao_venda) VALUES
  (71001, 71001, 'EMPORIO PAULISTA LTDA', 'EMPORIO PAULISTA', 'SP', '01310-100', '11.222.333/0001-81', 'J', 1, 71001,
   70002),
  (71002, 71002, 'MERCEARIA BLOQUEADA LTDA', 'MERCEARIA BLOQUEADA', 'SP', '01310-100', '11.444.777/0001-61', 'J', 1,
   71001, 70002),
  (71003, 71003, 'ACOUGUE SEM CIDADE LTDA', 'ACOUGUE SEM CIDADE', 'SP', '01310-900', '45.997.418/0001-53', 'J', 1,
   71001, 70002);
INSERT INTO kovra_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES
  (71001, 26001), (71002, 26001), (71003, 26001);
INSERT INTO kovra_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (71001, 2);
INSERT INTO kovra_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) VALUES
  (71001, 23001, 1), (71002, 23001, 1), (71003, 23001, 1);
INSERT INTO kovra_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) VALUES
  (71001, 26001, 1), (71002, 26001, 1), (71003, 26001, 1);
INSERT INTO kovra_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo, usuario,
    tipo_motivo) VALUES (71001, 71002, trunc(oracle.sysdate()) - 3, 'B', 'INADIMPLENTE', 'SUPERVISOR', 1);
INSERT INTO kovra_ven.tabela_preco_representante (codigo_representante, sequencial_tabela_preco) VALUES (26001, 23001);
