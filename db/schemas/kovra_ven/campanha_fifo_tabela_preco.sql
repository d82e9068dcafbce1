CREATE TABLE kovra_ven.campanha_fifo_tabela_preco (
  id_campanha_fifo        numeric(10) NOT NULL REFERENCES kovra_ven.campanha_fifo(id_campanha_fifo) ON DELETE CASCADE,
  sequencial_tabela_preco numeric(10) NOT NULL,
  CONSTRAINT campanha_fifo_tabela_preco_pkey PRIMARY KEY (id_campanha_fifo, sequencial_tabela_preco)
);
