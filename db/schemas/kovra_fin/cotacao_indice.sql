CREATE TABLE kovra_fin.cotacao_indice (
  codigo_indice numeric(5) NOT NULL,
  data          oracle.date NOT NULL,
  valor         numeric(15,6) NOT NULL,
  CONSTRAINT cotacao_indice_pkey PRIMARY KEY (codigo_indice, data)
);
