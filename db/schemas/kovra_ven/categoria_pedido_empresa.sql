CREATE TABLE kovra_ven.categoria_pedido_empresa (
  sequencial_categoria_pedido numeric(10) NOT NULL,
  codigo_empresa              numeric(6) NOT NULL,
  CONSTRAINT categoria_pedido_empresa_pkey PRIMARY KEY (sequencial_categoria_pedido, codigo_empresa)
);
