CREATE TABLE kovra_ven.campanha_fifo_representante (
  id_campanha_fifo     numeric(10) NOT NULL REFERENCES kovra_ven.campanha_fifo(id_campanha_fifo) ON DELETE CASCADE,
  codigo_representante numeric(10) NOT NULL,
  CONSTRAINT campanha_fifo_representante_pkey PRIMARY KEY (id_campanha_fifo, codigo_representante)
);
