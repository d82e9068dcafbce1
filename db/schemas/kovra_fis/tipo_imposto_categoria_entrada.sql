CREATE TABLE kovra_fis.tipo_imposto_categoria_entrada (
  codigo_tipo_imposto          numeric(5) NOT NULL,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  CONSTRAINT tipo_imposto_categoria_entrada_pkey PRIMARY KEY (codigo_tipo_imposto, sequencial_categoria_entrada)
);
