INSERT INTO kovra_mat.estado (uf, nome, codigo_regiao_uf) VALUES
  ('AC', 'ACRE', 'N'), ('AL', 'ALAGOAS', 'NE'), ('AP', 'AMAPA', 'N'), ('AM', 'AMAZONAS', 'N'),
  ('BA', 'BAHIA', 'NE'), ('CE', 'CEARA', 'NE'), ('DF', 'DISTRITO FEDERAL', 'CO'),
  ('ES', 'ESPIRITO SANTO', 'SE'), ('GO', 'GOIAS', 'CO'), ('MA', 'MARANHAO', 'NE'),
  ('MT', 'MATO GROSSO', 'CO'), ('MS', 'MATO GROSSO DO SUL', 'CO'), ('MG', 'MINAS GERAIS', 'SE'),
  ('PA', 'PARA', 'N'), ('PB', 'PARAIBA', 'NE'), ('PR', 'PARANA', 'S'), ('PE', 'PERNAMBUCO', 'NE'),
  ('PI', 'PIAUI', 'NE'), ('RJ', 'RIO DE JANEIRO', 'SE'), ('RN', 'RIO GRANDE DO NORTE', 'NE'),
  ('RS', 'RIO GRANDE DO SUL', 'S'), ('RO', 'RONDONIA', 'N'), ('RR', 'RORAIMA', 'N'),
  ('SC', 'SANTA CATARINA', 'S'), ('SP', 'SAO PAULO', 'SE'), ('SE', 'SERGIPE', 'NE'),
  ('TO', 'TOCANTINS', 'N'), ('EX', 'EXTERIOR', NULL);

INSERT INTO kovra_mat.material (codigo_material, codigo_unidade_medida, descricao, codigo_tipo_item_efd) VALUES
  (101, 'KG', 'DIANTEIRO BOVINO', '04'),
  (102, 'KG', 'TRASEIRO BOVINO', '04'),
  (103, 'KG', 'PICANHA BOVINA', '04'),
  (104, 'KG', 'ALCATRA COMPLETA BOVINA', '04'),
  (105, 'KG', 'COSTELA BOVINA', '04'),
  (106, 'UN', 'KIT CHURRASCO', '04'),
  (201, 'L', 'OLEO DIESEL B S10', '07'),
  (301, 'UN', 'CAIXA DE PAPELAO 30 KG', '02');

INSERT INTO kovra_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, classificacao) VALUES
  (1, 'ENTRADA DE PRODUÇÃO', 'E'),
  (2, 'RECLASSIFICAÇÃO DE PRODUTO', 'R'),
  (3, 'SAÍDA POR VENDA', 'S');

INSERT INTO kovra_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, cfop, operacao_st_dief, operacao_st_dief_sem) VALUES
  (5101, 'S', 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO', '5101', NULL, NULL),
  (6101, 'S', 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO - FORA DO ESTADO', '6101', NULL, NULL),
  (5405, 'S', 'VENDA DE MERCADORIA COM ST (SUBSTITUÍDO)', '5405', '31', '32'),
  (1102, 'E', 'COMPRA PARA COMERCIALIZAÇÃO', '1102', NULL, NULL),
  (1403, 'E', 'COMPRA PARA COMERCIALIZAÇÃO COM ST', '1403', '11', '12'),
  (1653, 'E', 'COMPRA DE COMBUSTÍVEL PARA USO E CONSUMO', '1653', '21', '22');

-- Outbound notes (their NF-e and titles are in KOVRA_NFE and KOVRA_FIN).
INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente, id_nota_fiscal) VALUES
  (1, 1, 1234, '1', trunc(oracle.sysdate()) - 1, 1001, 1),
  (2, 1, 1235, '1', trunc(oracle.sysdate()), 1002, 2),
  (3, 1, 1236, '1', trunc(oracle.sysdate()), 1003, NULL);

-- Incoming notes: products of 100.00 with a discount of 10.00 spread over three items
-- (the third item's share still to be computed), and a fuel purchase.
INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, codigo_fornecedor,
    data_emissao, data_entrada, total_produtos, valor_servico, descontos, despesas_acessorias, codigo_indice, origem) VALUES
  (1, 1, 4567, '1', 2001, trunc(oracle.sysdate()) - 2, trunc(oracle.sysdate()) - 1, 100.00, 0, 10.00, 0, 1, 'NF'),
  (2, 1, 88120, '1', 2002, trunc(oracle.sysdate()) - 3, trunc(oracle.sysdate()) - 2, 6190.00, 0, 0, 0, 1, 'NF');
INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
    valor_unitario, valor_total, desconto_nota, despesas_acessorias, codigo_situacao_tributaria) VALUES
  (1, 1, 102, 1.5, 22.22, 33.33, 3.33, 0, '000'),
  (2, 1, 101, 1.5, 22.22, 33.33, 3.33, 0, '000'),
  (3, 1, 105, 1.5, 22.226667, 33.34, 0, 0, '000'),
  (4, 2, 201, 1000, 6.19, 6190.00, 0, 0, '061');

-- Integration registry: the maker's webhooks on a local address (the tests' fake serves
-- it), and an API registered without an address, which counts as switched off.
INSERT INTO kovra_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
  (1, 'AlbironWebhooks', 'http://127.0.0.1:18080/webhooks', 'demo', 'demo'),
  (2, 'AlbironEstoque', NULL, NULL, NULL);
INSERT INTO kovra_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
    frequencia, id_job, ponteiro_integracao, ultima_mensagem, resolve_automatico) VALUES
  (1, 1, 'Reclassificacao', 'Reclassificacao', NULL, NULL, NULL, NULL, 0),
  (2, 2, 'Saldo', 'saldo', NULL, NULL, NULL, NULL, 0);
