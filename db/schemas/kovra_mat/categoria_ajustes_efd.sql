-- The adjustment code a relieved ICMS takes in the digital tax books, by state, purpose ('ID':
-- relieved ICMS) and entry category.
CREATE TABLE kovra_mat.categoria_ajustes_efd (
  uf                           varchar(2) NOT NULL,
  finalidade                   varchar(2) NOT NULL,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  codigo_ajuste                varchar(10) NOT NULL,
  CONSTRAINT categoria_ajustes_efd_pkey PRIMARY KEY (uf, finalidade, sequencial_categoria_entrada)
);
