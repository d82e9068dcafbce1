-- Distribution of a representative's order among his customers.
CREATE SEQUENCE kovra_ven.sq_distribuicao_zirevevi;
CREATE TABLE kovra_ven.distribuicao_zirevevi (
  id_distribuicao_zirevevi      numeric(10) PRIMARY KEY,
  sequencial_pedido             numeric(10) NOT NULL,
  codigo_cliente                numeric(10),
  quantidade                    numeric(15,4),
  sequencial_condicao_pagamento numeric(10),
  id_especie_cobranca           numeric(5)
);
CREATE INDEX distribuicao_zirevevi_pedido ON kovra_ven.distribuicao_zirevevi (sequencial_pedido);
