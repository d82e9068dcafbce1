-- The products a sales order (contract) covers, and the short name of a market.
CREATE TABLE kovra_ven.ordem_venda_item (
  id_ordem_venda     numeric(10) NOT NULL,
  sequencial_produto numeric(10) NOT NULL,
  CONSTRAINT ordem_venda_item_pkey PRIMARY KEY (id_ordem_venda, sequencial_produto)
);
