CREATE TABLE kovra_ven.relacionamento_entidade (
  id_entidade      numeric(10) NOT NULL,
  id_tipo_entidade numeric(5) NOT NULL,
  CONSTRAINT relacionamento_entidade_pkey PRIMARY KEY (id_entidade, id_tipo_entidade)
);
