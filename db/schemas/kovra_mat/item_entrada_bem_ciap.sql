-- the instalments carry five decimals: a credit split in 48 adds up to it within the fourth
CREATE SEQUENCE kovra_mat.sq_item_entrada_bem_ciap;
CREATE TABLE kovra_mat.item_entrada_bem_ciap (
  id_item_entrada_bem_ciap numeric(12) PRIMARY KEY,
  sequencial_item_entrada  numeric(10) NOT NULL,
  numero_parcela           numeric(3) NOT NULL,
  valor                    numeric(15,5)
);
