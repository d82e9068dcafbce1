CREATE TABLE kovra_fis.filial (
  codigo_empresa        numeric(6) NOT NULL,
  codigo_empresa_filial numeric(6) NOT NULL,
  coligada              numeric(1) DEFAULT 0,
  CONSTRAINT filial_pkey PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);
