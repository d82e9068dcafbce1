CREATE TABLE kovra_ven.aliquota_fundo_pobreza (
  uf                       varchar(2) NOT NULL,
  id_classificacao_fiscal  numeric(10) NOT NULL,
  percentual_fundo_pobreza numeric(7,4),
  CONSTRAINT aliquota_fundo_pobreza_pkey PRIMARY KEY (uf, id_classificacao_fiscal)
);
