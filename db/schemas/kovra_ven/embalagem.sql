-- Packaging of a product: its weight per box.
CREATE TABLE kovra_ven.embalagem (
  sequencial_embalagem numeric(10) PRIMARY KEY,
  descricao            varchar(60),
  peso                 numeric(15,3)
);
