CREATE TABLE kovra_nfe.item_nota_fiscal_origem_comb (
  id_item_nota_fiscal numeric(12) NOT NULL REFERENCES kovra_nfe.item_nota_fiscal(id_item_nota_fiscal) ON DELETE CASCADE,
  importado           numeric(1),
  uf_origem           numeric(2),
  percentual          numeric(7,4)
);
