CREATE TABLE kovra_ven.layout_imp_registro (
  id_layout_imp_registro numeric(10) PRIMARY KEY,
  id_layout_integracao   numeric(10) NOT NULL,
  descricao              varchar(60)
);
