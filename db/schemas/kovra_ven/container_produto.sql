CREATE TABLE kovra_ven.container_produto (
  id_container_produto numeric(10) PRIMARY KEY,
  sequencial_container numeric(10) NOT NULL,
  sequencial_produto   numeric(10)
);
CREATE INDEX container_produto_container ON kovra_ven.container_produto (sequencial_container);
