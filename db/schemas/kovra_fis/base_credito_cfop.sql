CREATE TABLE kovra_fis.base_credito_cfop (
  codigo_base_credito      numeric(5) NOT NULL,
  codigo_natureza_operacao numeric(5) NOT NULL,
  CONSTRAINT base_credito_cfop_pkey PRIMARY KEY (codigo_base_credito, codigo_natureza_operacao)
);
