CREATE SEQUENCE kovra_fis.sq_localizacao_bem;
CREATE TABLE kovra_fis.localizacao_bem (
  id_localizacao_bem      numeric(12) PRIMARY KEY,
  sequencial_item_entrada numeric(10),
  id_bem                  numeric(10),
  codigo_objeto_custo     numeric(10),
  quantidade              numeric(10)
);
