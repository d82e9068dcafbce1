CREATE TABLE kovra_nfe.nota_fiscal_autorizado_xml (
  id_nota_fiscal numeric(10) NOT NULL REFERENCES kovra_nfe.nota_fiscal(id_nota_fiscal) ON DELETE CASCADE,
  cnpj_cpf       varchar(14) NOT NULL
);
