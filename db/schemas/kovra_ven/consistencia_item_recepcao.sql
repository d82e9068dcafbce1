CREATE TABLE kovra_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao numeric(12) PRIMARY KEY,
  numero_caixa                  varchar(20),
  sequencial_pedido             numeric(10),
  id_item_pedido_lote           numeric(12),
  sequencial_item_pedido        numeric(10),
  id_item_recepcao_produto      numeric(12),
  codigo_empresa_origem         numeric(5)
);
