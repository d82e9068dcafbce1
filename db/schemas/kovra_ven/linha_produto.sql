CREATE TABLE kovra_ven.linha_produto (
  id_linha_produto numeric(10) PRIMARY KEY,
  id_grupo_linha   numeric(10) REFERENCES kovra_ven.grupo_linha(id_grupo_linha),
  descricao        varchar(60) NOT NULL
);
