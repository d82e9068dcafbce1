CREATE TABLE kovra_fis.modelo_documento_efd (
  id_modelo_documento_efd numeric(10) PRIMARY KEY,
  codigo                  varchar(2) NOT NULL,
  descricao               varchar(100),
  eletronico              numeric(1) DEFAULT 0,
  valida_cfop             numeric(1),
  -- The species and series a model proposes, and the format its series is written in.
  especie_padrao          varchar(5),
  serie_padrao            varchar(3),
  formato_serie           varchar(10)
);
