CREATE TABLE kovra_fis.tipo_imposto_ret_permitido (
  codigo_tipo_imposto   numeric(5) NOT NULL,
  id_tipo_retencao_irrf numeric(10) NOT NULL,
  CONSTRAINT tipo_imposto_ret_permitido_pkey PRIMARY KEY (codigo_tipo_imposto, id_tipo_retencao_irrf)
);
