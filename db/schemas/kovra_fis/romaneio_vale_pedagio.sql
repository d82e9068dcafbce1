CREATE SEQUENCE kovra_fis.sq_romaneio_vale_pedagio START WITH 21600;
CREATE TABLE kovra_fis.romaneio_vale_pedagio (
  id_romaneio_vale_pedagio numeric(10) PRIMARY KEY,
  sequencial_romaneio      numeric(10) NOT NULL,
  fornecedor_cnpj          varchar(18),
  num_comprovante          varchar(20),
  responsavel_cnpj         varchar(18),
  valor                    numeric(15,2),
  tipo                     varchar(2),
  combinacao_veicular      varchar(2)
);
CREATE INDEX romaneio_vale_pedagio_romaneio ON kovra_fis.romaneio_vale_pedagio (sequencial_romaneio);
