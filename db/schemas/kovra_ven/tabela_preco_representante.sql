CREATE TABLE kovra_ven.tabela_preco_representante (
  codigo_representante    numeric(10) NOT NULL,
  sequencial_tabela_preco numeric(10) NOT NULL,
  CONSTRAINT tabela_preco_representante_pkey PRIMARY KEY (codigo_representante, sequencial_tabela_preco)
);
