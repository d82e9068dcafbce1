CREATE TABLE kovra_pcp.inventario_produto (
  id_inventario      numeric(10) NOT NULL REFERENCES kovra_pcp.inventario(id_inventario) ON DELETE CASCADE,
  sequencial_produto numeric(10) NOT NULL,
  CONSTRAINT inventario_produto_pkey PRIMARY KEY (id_inventario, sequencial_produto)
);
