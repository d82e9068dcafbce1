CREATE TABLE kovra_fis.pais_tipo_imposto (
  id_pais             numeric(5) NOT NULL,
  codigo_tipo_imposto numeric(5) NOT NULL,
  CONSTRAINT pais_tipo_imposto_pkey PRIMARY KEY (id_pais, codigo_tipo_imposto)
);
