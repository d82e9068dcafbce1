CREATE TABLE kovra_fin.cliente_tabela_preco (
  codigo_cliente          numeric(10) NOT NULL,
  sequencial_tabela_preco numeric(10) NOT NULL,
  padrao                  numeric(1) DEFAULT 0,
  CONSTRAINT cliente_tabela_preco_pkey PRIMARY KEY (codigo_cliente, sequencial_tabela_preco)
);
