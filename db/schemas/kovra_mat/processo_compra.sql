CREATE TABLE kovra_mat.processo_compra (
  ano_processo    numeric(4) NOT NULL,
  numero_processo numeric(10) NOT NULL,
  descricao       varchar(100),
  CONSTRAINT processo_compra_pkey PRIMARY KEY (ano_processo, numero_processo)
);
