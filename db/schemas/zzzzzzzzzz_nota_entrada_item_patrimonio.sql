-- The fixed assets an incoming item becomes: the asset register with its categories, makes,
-- models and locations, the series and plate of each unit, the CIAP instalments of the
-- item's ICMS credit and where the units go.

ALTER TABLE kovra_fis.bem
  ADD COLUMN IF NOT EXISTS codigo_empresa              numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada     numeric(10),
  ADD COLUMN IF NOT EXISTS complemento                 varchar(2000),
  ADD COLUMN IF NOT EXISTS id_categoria                numeric(10),
  ADD COLUMN IF NOT EXISTS id_modelo_bem               numeric(10),
  ADD COLUMN IF NOT EXISTS numero_serie                varchar(40),
  ADD COLUMN IF NOT EXISTS valor_aquisicao             numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_base_depreciacao      numeric(15,2),
  ADD COLUMN IF NOT EXISTS vida_util                   numeric(5),
  ADD COLUMN IF NOT EXISTS taxa_depreciacao            numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_depreciacao_acumulada numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo         numeric(10),
  ADD COLUMN IF NOT EXISTS id_local                    numeric(10),
  ADD COLUMN IF NOT EXISTS responsavel                 varchar(100),
  ADD COLUMN IF NOT EXISTS observacao_local            varchar(500),
  ADD COLUMN IF NOT EXISTS valor_base_ciap             numeric(15,3),
  ADD COLUMN IF NOT EXISTS credita_pis                 numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_pis                numeric(7,4),
  ADD COLUMN IF NOT EXISTS credita_cofins              numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_cofins             numeric(7,4),
  ADD COLUMN IF NOT EXISTS numero_parcela_ciap         numeric(3),
  ADD COLUMN IF NOT EXISTS valor_original_ciap         numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_agregado                 numeric(10);
CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_bem;
CREATE TABLE IF NOT EXISTS kovra_fis.categoria (
  id_categoria         numeric(10) PRIMARY KEY,
  descricao            varchar(100),
  calcular_depreciacao numeric(1) DEFAULT 0,
  taxa_depreciacao     numeric(9,4) DEFAULT 0,
  vida_util            numeric(5)
);
ALTER TABLE kovra_fis.marca_bem ADD COLUMN IF NOT EXISTS codigo_marca_bem numeric(10);
CREATE TABLE IF NOT EXISTS kovra_fis.modelo_bem (
  id_modelo_bem     numeric(10) PRIMARY KEY,
  id_marca_bem      numeric(10) NOT NULL REFERENCES kovra_fis.marca_bem,
  codigo_modelo_bem numeric(10) NOT NULL,
  descricao         varchar(100)
);

-- The item's asset data, handed to the assets when they are made or changed.
ALTER TABLE kovra_mat.item_entrada
  ADD COLUMN IF NOT EXISTS id_bem                  numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_bem_inicial      varchar(20),
  ADD COLUMN IF NOT EXISTS descricao_bem           varchar(100),
  ADD COLUMN IF NOT EXISTS complemento_bem         varchar(2000),
  ADD COLUMN IF NOT EXISTS numero_serie_bem        varchar(40),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo_bem numeric(10),
  ADD COLUMN IF NOT EXISTS id_local_bem            numeric(10),
  ADD COLUMN IF NOT EXISTS responsavel_bem         varchar(100),  -- the person's name
  ADD COLUMN IF NOT EXISTS observacao_local_bem    varchar(500);

ALTER TABLE kovra_mat.item_entrada_bem
  ADD COLUMN IF NOT EXISTS numero_serie          varchar(40),
  ADD COLUMN IF NOT EXISTS numero_placa_registro varchar(40);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_item_entrada_bem;
-- the instalments carry five decimals: a credit split in 48 adds up to it within the fourth
CREATE TABLE IF NOT EXISTS kovra_mat.item_entrada_bem_ciap (
  id_item_entrada_bem_ciap numeric(12) PRIMARY KEY,
  sequencial_item_entrada  numeric(10) NOT NULL,
  numero_parcela           numeric(3) NOT NULL,
  valor                    numeric(15,5)
);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_item_entrada_bem_ciap;
ALTER TABLE kovra_fis.localizacao_bem
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade          numeric(10);
CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_localizacao_bem;
