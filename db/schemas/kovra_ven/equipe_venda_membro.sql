CREATE TABLE kovra_ven.equipe_venda_membro (
  id_equipe_venda      numeric(10) NOT NULL REFERENCES kovra_ven.equipe_venda(id_equipe_venda),
  codigo_representante numeric(10) NOT NULL,
  CONSTRAINT equipe_venda_membro_pkey PRIMARY KEY (id_equipe_venda, codigo_representante)
);
