-- An export item's links to the goods it ships: the remittance's NF-e item and the quantity.
CREATE SEQUENCE kovra_mat.sq_item_nota_exportacao;
CREATE TABLE kovra_mat.item_nota_exportacao (
  id_item_nota_exportacao      numeric(12) PRIMARY KEY,
  sequencial_item_nota_servico numeric(10) NOT NULL,
  id_item_nota_fiscal          numeric(12),
  quantidade                   numeric(15,4),
  -- Export links of an item: the purchase note bought for export or the remittance note of the
  -- export lot, with the registration number and the quantity; the drawback act of the item.
  codigo_material              numeric(10),
  sequencial_nota_entrada      numeric(10),
  sequencial_nota_saida        numeric(10),
  quantidade_exportada         numeric(15,3),
  numero_re                    varchar(20)
);
CREATE INDEX item_nota_exportacao_item ON kovra_mat.item_nota_exportacao (sequencial_item_nota_servico);
