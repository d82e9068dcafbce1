-- Warehouses of each company, whether a material may be invoiced, and the fixed assets an
-- item of an asset-control category moves.
CREATE TABLE kovra_mat.almoxarifado (
  codigo_almoxarifado     numeric(10) PRIMARY KEY,
  nome                    varchar(100),
  codigo_empresa          numeric(6),
  ativo                   numeric(1) DEFAULT 1,
  id_entidade_relacionada numeric(10)   -- A stock place of goods of others names their owner (the entity code).
);
