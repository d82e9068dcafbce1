-- Purchase orders delivered by a note.
CREATE TABLE kovra_mat.ordem_compra_entregue (
  sequencial_nota_entrada numeric(10) NOT NULL,
  ano_ordem_compra        numeric(4) NOT NULL,
  numero_ordem_compra     numeric(10) NOT NULL,
  data_emissao            oracle.date,
  CONSTRAINT ordem_compra_entregue_pkey PRIMARY KEY (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
);
