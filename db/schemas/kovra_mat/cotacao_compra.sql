CREATE TABLE kovra_mat.cotacao_compra (
  id_cotacao_compra numeric(10) PRIMARY KEY,
  ano_processo      numeric(4) NOT NULL,
  numero_processo   numeric(10) NOT NULL
);
