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

-- The plant's older orders save from the editor: their clients' CEPs have a city (the
-- entities 1 and 2 carry them from the start), clients 1001 and 1002 are agent 26001's too, agent 26001 serves both
-- regions, and condition 1 pays at 30 and 60 days. Client 1003 stays inactive.
UPDATE kovra_fin.cep SET codigo_cidade = 22002 WHERE cep = '01001-000';
UPDATE kovra_fin.cep SET codigo_cidade = 22001 WHERE cep = '75901-010';
INSERT INTO kovra_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (1001, 26001), (1002, 26001)
ON CONFLICT DO NOTHING;
INSERT INTO kovra_fin.regiao_representante (sequencial_regiao_venda, codigo_representante) VALUES (70001, 26001);
INSERT INTO kovra_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES (1, 1, 30), (1, 2, 60);
-- The plant delivers within 30 calendar days of the order.
UPDATE kovra_ven.parametros SET dias_maximo_entrega = 30, tipo_dias_maximo_entrega = 'C' WHERE codigo_empresa = 1;

-- The ports of export orders and client 71001's second delivery place; order 70003 was
-- delivered again once, after the client refused the first delivery.
INSERT INTO kovra_ven.porto (sequencial_porto, descricao) VALUES (71001, 'PORTO DE SANTOS'), (71002, 'PORTO DE PARANAGUA')
ON CONFLICT DO NOTHING;
INSERT INTO kovra_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero, bairro, cidade,
    cep, uf) VALUES
  (71001, 71001, 'DEPOSITO MOOCA', 'RUA DA MOOCA', '1200', 'MOOCA', 'SAO PAULO', '03104-001', 'SP');
INSERT INTO kovra_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES
  (71001, 'CLIENTE AUSENTE NA ENTREGA');
INSERT INTO kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao,
    codigo_motivo_devolucao_venda, observacao) VALUES (71001, 70003, 'R', 71001, 'DOCA FECHADA NO HORARIO');
INSERT INTO kovra_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido, id_boletim_ocorrencia_dev,
    sequencial_romaneio_reentrega, usuario, data) VALUES (71001, 70003, 71001, NULL, 'FATURISTA', oracle.sysdate() - 1);
UPDATE kovra_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = 70003;

-- The demo login "vendedor" is agent 71010 (a seller, type 'V'): a new order of his is his
-- own, in his region, for his client 71001.
INSERT INTO kovra_ven.entidade (id_entidade, codigo_entidade, razao_social, fantasia, cpf_cnpj, uf, ativa) VALUES
  (71010, 71010, 'MARCIO ALVES REPRESENTACOES LTDA', 'MARCIO VENDAS', '22.333.444/0001-05', 'SP', 1);
INSERT INTO kovra_fin.representante (codigo_representante, razao_social, nome_fantasia, id_entidade, tipo_agente,
    venda_padrao) VALUES (71010, 'MARCIO ALVES REPRESENTACOES LTDA', 'MARCIO VENDAS', 71010, 'V', 'N');
INSERT INTO kovra_rh.funcionario (codigo_funcionario, nome, username, id_entidade, visualizar_pedidos) VALUES
  (71010, 'MARCIO ALVES', 'VENDEDOR', 71010, 0);
INSERT INTO kovra_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (70002, 'VENDEDOR');
INSERT INTO kovra_fin.regiao_representante (sequencial_regiao_venda, codigo_representante) VALUES (70002, 71010);
INSERT INTO kovra_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (71001, 71010);
INSERT INTO kovra_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, "default")
VALUES (1, 71010, 1);
INSERT INTO kovra_ven.tabela_preco_representante (codigo_representante, sequencial_tabela_preco) VALUES (71010, 23001);
INSERT INTO kovra_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca) VALUES (71010, 26001);
INSERT INTO kovra.permissao_usuario (username, form, no_insert, no_update, no_delete, no_print) VALUES
  ('VENDEDOR', '*', 0, 0, 1, 0);
