CREATE SEQUENCE kovra_ven.sq_liberacao_preco;
CREATE TABLE kovra_ven.liberacao_preco (
  id_liberacao_preco            numeric(10) PRIMARY KEY,
  codigo_empresa                numeric(6) NOT NULL,
  codigo_cliente                numeric(10) NOT NULL,
  codigo_representante          numeric(10) NOT NULL,
  sequencial_tabela_preco       numeric(10) NOT NULL,
  sequencial_condicao_pagamento numeric(10),   -- empty for tables priced by unit ("UN")
  sequencial_produto            numeric(10) NOT NULL,
  preco_anterior                numeric(15,4),
  preco_liberado                numeric(15,4),
  data_vencimento               timestamp,   -- first day of validity
  data_vencimento_final         timestamp,   -- last day; empty: the first day alone
  comissao                      numeric(7,4),
  altera_comissao               numeric(1) DEFAULT 0,
  preco_custo_anterior          numeric(15,4),
  preco_custo_liberado          numeric(15,4),
  altera_preco_custo            numeric(1) DEFAULT 0,
  venda_liberada                numeric(1),
  liberado_preco_fora_alcada    numeric(1) DEFAULT 0,
  peso_minimo_liberacao         numeric(15,3),
  rede                          numeric(1) DEFAULT 0,
  sequencial_item_pedido        numeric(10),
  usuario                       varchar(30)
);
CREATE INDEX liberacao_preco_chave ON kovra_ven.liberacao_preco (codigo_empresa, codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_produto);
