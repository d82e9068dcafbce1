CREATE TABLE kovra_mat.item_conferencia_fisica_oc (
  id_item_conferencia_fisica_oc numeric(10) PRIMARY KEY,
  id_conferencia_fisica_oc      numeric(10) NOT NULL REFERENCES kovra_mat.conferencia_fisica_oc(id_conferencia_fisica_oc) ON DELETE CASCADE,
  codigo_material               numeric(10),
  nome                          varchar(100),
  unidade                       varchar(6),
  quantidade_conferida          numeric(15,4)
);
