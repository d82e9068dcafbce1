-- Quantities of export orders as declared for customs.
CREATE SEQUENCE kovra_ven.sq_item_pedido_exportacao START WITH 72000;
CREATE TABLE kovra_ven.item_pedido_exportacao (
  id_item_pedido_exportacao numeric(10) PRIMARY KEY,
  sequencial_pedido         numeric(10),
  sequencial_produto        numeric(10),
  quantidade_exportada      numeric(15,3),
  -- An export row ties an order item to the batch note it leaves from; the order and
  -- product the invoicing run reads follow from the item.
  sequencial_item_pedido    numeric(10),
  codigo_material           numeric(10),
  numero_re                 varchar(30),
  sequencial_nota_saida     numeric(10),
  -- an order's export quantity taken from a purchase note bought for export
  sequencial_nota_entrada   numeric(10)
);
