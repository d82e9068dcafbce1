CREATE TABLE kovra_fis.empresa_beneficio_icms (
  codigo_empresa             numeric(6) NOT NULL,
  codigo_situacao_tributaria varchar(3) NOT NULL,
  codigo_beneficio           varchar(10) NOT NULL,
  CONSTRAINT empresa_beneficio_icms_pkey PRIMARY KEY (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
);
