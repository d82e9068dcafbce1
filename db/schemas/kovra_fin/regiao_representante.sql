CREATE TABLE kovra_fin.regiao_representante (
  sequencial_regiao_venda numeric(10) NOT NULL,
  codigo_representante    numeric(10) NOT NULL,
  CONSTRAINT regiao_representante_pkey PRIMARY KEY (sequencial_regiao_venda, codigo_representante)
);
