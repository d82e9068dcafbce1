CREATE TABLE kovra_mat.lote_validade_transferencia (
  id_lote_validade        numeric(12) NOT NULL REFERENCES kovra_mat.lote_validade(id_lote_validade),
  sequencial_item_entrada numeric(10) NOT NULL,
  quantidade              numeric(15,4),
  CONSTRAINT lote_validade_transferencia_pkey PRIMARY KEY (id_lote_validade, sequencial_item_entrada)
);
