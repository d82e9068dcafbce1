CREATE TABLE kovra_ven.categoria_pedido_representante (
  sequencial_categoria_pedido numeric(10) NOT NULL,
  codigo_representante        numeric(10) NOT NULL,
  "default"                   numeric(1) DEFAULT 0,
  CONSTRAINT categoria_pedido_representante_pkey PRIMARY KEY (sequencial_categoria_pedido, codigo_representante)
);
