CREATE TABLE kovra_pcp.familia (
  id_familia numeric(10) PRIMARY KEY,
  descricao  varchar(60)
);
