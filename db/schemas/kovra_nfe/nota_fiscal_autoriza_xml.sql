CREATE TABLE kovra_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal numeric(10) NOT NULL REFERENCES kovra_nfe.nota_fiscal(id_nota_fiscal) ON DELETE CASCADE,
  id_entidade    numeric(10) NOT NULL,
  CONSTRAINT nota_fiscal_autoriza_xml_pkey PRIMARY KEY (id_nota_fiscal, id_entidade)
);
