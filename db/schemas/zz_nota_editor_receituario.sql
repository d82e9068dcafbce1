-- Agronomic prescriptions of the farm-supply companies: the agronomists and their ARTs
-- (technical responsibility notes), the prescription of each product for a crop and pest,
-- and the prescriptions issued for the items of an outbound note.
CREATE TABLE IF NOT EXISTS kovra_agr.agronomo (
  id_agronomo numeric(10) PRIMARY KEY,
  nome        varchar(100),
  endereco    varchar(150),
  cpf         varchar(14),
  crea        varchar(20),
  visto       varchar(20)
);
CREATE TABLE IF NOT EXISTS kovra_agr.agronomo_art (
  id_agronomo_art numeric(10) PRIMARY KEY,
  id_agronomo     numeric(10) NOT NULL,
  numero_art      numeric(12),
  encerrado       numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kovra_agr.receituario (
  id_receituario          numeric(10) PRIMARY KEY,
  sequencial_produto      numeric(10) NOT NULL,
  id_cultura              numeric(10) NOT NULL,
  descricao_cultura       varchar(60),
  diagnostico             varchar(60),    -- the pest's common name
  nome_comercial          varchar(60),
  dose                    numeric(15,4),
  unidade_dose            varchar(10),
  unidade_medida_area     varchar(10),
  descricao_unidade_area  varchar(30),
  numero_aplicacao        numeric(3),
  formulacao              varchar(60),
  modalidade_aplicacao    varchar(60),
  concentracao            varchar(60),
  epoca_aplicacao         varchar(60),
  intervalo_seguranca     varchar(60),
  medida_adquirir         varchar(10),
  quantidade_caixa        numeric(15,4) DEFAULT 1,
  metodo_conversao        varchar(1),     -- 'E' the quantity is divided by the box, else multiplied
  manejo                  text,
  recomendacao            text
);
CREATE SEQUENCE IF NOT EXISTS kovra_agr.sq_emissao_receituario START 1000;
-- Prescription numbers run per company (the company of the prescription's note).
CREATE TABLE IF NOT EXISTS kovra_agr.emissao_receituario (
  id_emissao_receituario numeric(10) PRIMARY KEY,
  codigo_empresa         numeric(6),
  numero_receita         numeric(10),
  id_receituario         numeric(10) NOT NULL,
  id_item_saida_produto  numeric(12) NOT NULL,
  id_agronomo_art        numeric(10),
  data_emissao           oracle.date,
  UNIQUE (codigo_empresa, numero_receita)
);
CREATE INDEX IF NOT EXISTS emissao_receituario_item ON kovra_agr.emissao_receituario (id_item_saida_produto);
ALTER TABLE kovra_ven.item_pedido ADD COLUMN IF NOT EXISTS id_cultura numeric(10);
