CREATE TABLE kovra_ven.item_setup_entidade (
  id_setup_entidade numeric(10) NOT NULL REFERENCES kovra_ven.setup_entidade(id_setup_entidade),
  id_tipo_entidade  numeric(5) NOT NULL,
  CONSTRAINT item_setup_entidade_pkey PRIMARY KEY (id_setup_entidade, id_tipo_entidade)
);
