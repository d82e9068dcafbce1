-- CF-e SAT of the points of sale: each terminal's SAT manager (address, port, series,
-- version, signature, printing), the company's delimiter and software-house CNPJ, the
-- coupon's customer and rural property, and the coupon columns the consult writes.
ALTER TABLE kovra_pdv.pdv
  ADD COLUMN IF NOT EXISTS sat_serie                 varchar(9),
  ADD COLUMN IF NOT EXISTS sat_porta                 varchar(6),
  ADD COLUMN IF NOT EXISTS sat_ip                    varchar(60),
  ADD COLUMN IF NOT EXISTS sat_versao                varchar(10),
  ADD COLUMN IF NOT EXISTS sat_sign_ac               varchar(400),
  ADD COLUMN IF NOT EXISTS nfce_impressora           varchar(100),
  ADD COLUMN IF NOT EXISTS forma_impressao           varchar(1),
  ADD COLUMN IF NOT EXISTS contingencia_forma        numeric(2),
  ADD COLUMN IF NOT EXISTS tipo_emissao_contingencia numeric(2);
ALTER TABLE kovra_pdv.parametros
  ADD COLUMN IF NOT EXISTS sat_delimitador     varchar(5),
  ADD COLUMN IF NOT EXISTS cnpj_software_house varchar(14);
CREATE TABLE IF NOT EXISTS kovra_pdv.parametro_empresa (
  codigo_empresa numeric(6) PRIMARY KEY
);
ALTER TABLE kovra_pdv.parametro_empresa ADD COLUMN IF NOT EXISTS sat_id_modelo_documento numeric(10);
CREATE TABLE IF NOT EXISTS kovra_pdv.cliente (
  codigo_cliente numeric(10) PRIMARY KEY
);
ALTER TABLE kovra_pdv.cliente
  ADD COLUMN IF NOT EXISTS razao_social    varchar(100),
  ADD COLUMN IF NOT EXISTS endereco        varchar(100),
  ADD COLUMN IF NOT EXISTS numero_endereco varchar(10),
  ADD COLUMN IF NOT EXISTS bairro          varchar(60),
  ADD COLUMN IF NOT EXISTS cidade          varchar(60),
  ADD COLUMN IF NOT EXISTS uf              varchar(2);
CREATE TABLE IF NOT EXISTS kovra_pdv.propriedade_rural (
  sequencial_propriedade numeric(10) PRIMARY KEY
);
ALTER TABLE kovra_pdv.propriedade_rural
  ADD COLUMN IF NOT EXISTS cnpj            varchar(18),
  ADD COLUMN IF NOT EXISTS endereco        varchar(100),
  ADD COLUMN IF NOT EXISTS numero_endereco varchar(10),
  ADD COLUMN IF NOT EXISTS bairro          varchar(60),
  ADD COLUMN IF NOT EXISTS cidade          varchar(60),
  ADD COLUMN IF NOT EXISTS uf              varchar(2);
ALTER TABLE kovra_pdv.cupom
  ADD COLUMN IF NOT EXISTS codigo_cliente            numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_propriedade    numeric(10),
  ADD COLUMN IF NOT EXISTS valor_aproximado_tributos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_tributos      numeric(15,2),
  ADD COLUMN IF NOT EXISTS numero_documento          varchar(20),
  ADD COLUMN IF NOT EXISTS serie_nfe                 varchar(9);
ALTER TABLE kovra_pdv.cupom_item
  ADD COLUMN IF NOT EXISTS cest                      varchar(7),
  ADD COLUMN IF NOT EXISTS valor_acrescimo           numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_aproximado_tributos numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_tributos      numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_aliquota             numeric(7,4),
  ADD COLUMN IF NOT EXISTS pis_aliquota              numeric(7,4),
  ADD COLUMN IF NOT EXISTS cofins_aliquota           numeric(7,4);
