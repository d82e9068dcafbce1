CREATE TABLE kovra_ven.campanha_fifo_item (
  id_campanha_fifo   numeric(10) NOT NULL REFERENCES kovra_ven.campanha_fifo(id_campanha_fifo) ON DELETE CASCADE,
  sequencial_produto numeric(10) NOT NULL,
  preco_fifo         numeric(15,5),
  CONSTRAINT campanha_fifo_item_pkey PRIMARY KEY (id_campanha_fifo, sequencial_produto)
);
