CREATE TABLE kovra_fis.tipo_imposto_titulo (
  codigo_tipo_imposto       numeric(5) NOT NULL,
  codigo_empresa            numeric(6) NOT NULL,
  codigo_fornecedor         numeric(10),
  sequencial_especie_titulo numeric(5),
  dia_vencimento            numeric(2),
  CONSTRAINT tipo_imposto_titulo_pkey PRIMARY KEY (codigo_tipo_imposto, codigo_empresa)
);
