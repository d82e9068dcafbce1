CREATE TABLE kovra_pec.item_nota_fiscal_produtor (
  id_nota_fiscal_produtor numeric(10) NOT NULL,
  id_especie_gado         numeric(10) NOT NULL,
  CONSTRAINT item_nota_fiscal_produtor_pkey PRIMARY KEY (id_nota_fiscal_produtor, id_especie_gado)
);
