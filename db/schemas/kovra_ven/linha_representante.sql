CREATE TABLE kovra_ven.linha_representante (
  sequencial_linha     numeric(10) NOT NULL,
  codigo_representante numeric(10) NOT NULL,
  CONSTRAINT linha_representante_pkey PRIMARY KEY (sequencial_linha, codigo_representante)
);
