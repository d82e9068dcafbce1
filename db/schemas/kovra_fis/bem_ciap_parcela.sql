CREATE TABLE kovra_fis.bem_ciap_parcela (
  id_bem_ciap_parcela     numeric(12) PRIMARY KEY,
  sequencial_item_entrada numeric(10) NOT NULL,
  parcela                 numeric(3),
  valor                   numeric(15,2)
);
