CREATE TABLE kovra_ven.item_distribuicao_pedido (
  id_item_distribuicao_pedido numeric(10) PRIMARY KEY,
  sequencial_pedido           numeric(10) NOT NULL,
  id_distribuicao_pedido      numeric(10)
);
