CREATE TABLE kovra_fin.adiantamento_resarcimento (
  id_adiantamento_fornecedor numeric(10) NOT NULL,
  sequencial_titulo_receber  numeric(10) NOT NULL,
  CONSTRAINT adiantamento_resarcimento_pkey PRIMARY KEY (id_adiantamento_fornecedor, sequencial_titulo_receber)
);
