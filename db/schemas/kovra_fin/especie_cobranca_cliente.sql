CREATE TABLE kovra_fin.especie_cobranca_cliente (
  codigo_cliente      numeric(10) NOT NULL,
  id_especie_cobranca numeric(5) NOT NULL,
  padrao              numeric(1) DEFAULT 0,
  CONSTRAINT especie_cobranca_cliente_pkey PRIMARY KEY (codigo_cliente, id_especie_cobranca)
);
