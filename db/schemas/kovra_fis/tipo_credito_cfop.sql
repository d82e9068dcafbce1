CREATE TABLE kovra_fis.tipo_credito_cfop (
  codigo_tipo_credito      numeric(5) NOT NULL,
  codigo_natureza_operacao numeric(5) NOT NULL,
  CONSTRAINT tipo_credito_cfop_pkey PRIMARY KEY (codigo_tipo_credito, codigo_natureza_operacao)
);
