CREATE TABLE kovra_nfe.item_nota_fiscal_adicao (
  id_item_nota_fiscal numeric(12) NOT NULL REFERENCES kovra_nfe.item_nota_fiscal_di(id_item_nota_fiscal) ON DELETE CASCADE,
  numero_adicao       numeric(3),
  sequencia           numeric(5),
  codigo_fabricante   varchar(60)
);
