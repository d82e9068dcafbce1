CREATE SEQUENCE kovra_mat.sq_item_nota_servico_bem;
CREATE TABLE kovra_mat.item_nota_servico_bem (
  id_item_nota_servico_bem     numeric(12) PRIMARY KEY,
  sequencial_item_nota_servico numeric(10) NOT NULL,
  id_bem                       numeric(10) NOT NULL
);
