-- Effective date of a technical note per company, document model, version and environment.
CREATE TABLE kovra_pdv.nota_tecnica_vigencia_empresa (
  codigo_nota_tecnica varchar(20) NOT NULL,
  codigo_empresa      numeric(6) NOT NULL,
  modelo_documento    varchar(2) NOT NULL,
  versao              numeric(5,2) NOT NULL,
  ambiente            varchar(1) NOT NULL,
  data_vigencia       oracle.date,
  CONSTRAINT nota_tecnica_vigencia_empresa_pkey PRIMARY KEY (codigo_nota_tecnica, codigo_empresa, modelo_documento, versao, ambiente)
);
