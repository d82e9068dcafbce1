CREATE TABLE kovra_mat.item_compra (
  id_item_compra        numeric(10) PRIMARY KEY,
  ano_ordem_compra      numeric(4) NOT NULL,
  numero_ordem_compra   numeric(10) NOT NULL,
  codigo_material       numeric(10) NOT NULL,
  codigo_unidade_medida varchar(6),
  quantidade            numeric(15,4),
  quantidade_recebida   numeric(15,4) DEFAULT 0,
  valor_unitario        numeric(15,6),
  valor_total           numeric(15,2),
  frete                 numeric(15,2),
  valor_icms_st         numeric(15,2),
  valor_ipi             numeric(15,2),
  desconto_valor        numeric(15,2),
  acrescimo_valor       numeric(15,2),
  aprovado              numeric(1) DEFAULT 0,
  -- A direct order's item says whether it is applied at once ('A') or stocked ('E').
  tipo_aplicacao        varchar(1),
  -- What the third mapping screen's links and cost splits read besides the older screens' order
  -- columns (the order's DIRETA mark, its items' cost allocation): an order item bought for direct
  -- application, and the stock and stock-expense accounts of a material family and group per
  -- company (freight cost of a related incoming note; the cost distribution's account rule 2).
  aplicacao_direta      numeric(1),
  -- The warehouse a direct order's item is delivered to (the mapping proposes it for the item).
  codigo_almoxarifado   numeric(5)
);
