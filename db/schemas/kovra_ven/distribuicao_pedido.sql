-- The grouping of platform orders: a distribution and the orders it takes in.
CREATE TABLE kovra_ven.distribuicao_pedido (
  id_distribuicao_pedido numeric(10) PRIMARY KEY,
  sequencial_pedido      numeric(10)   -- the order the grouping made
);
