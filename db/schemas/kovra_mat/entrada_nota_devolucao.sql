CREATE TABLE kovra_mat.entrada_nota_devolucao (
  id_entrada_nota_devolucao numeric(10) PRIMARY KEY,
  id_nota_devolucao         numeric(10) NOT NULL,
  sequencial_nota_entrada   numeric(10) NOT NULL
);
