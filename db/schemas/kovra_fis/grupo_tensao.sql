CREATE TABLE kovra_fis.grupo_tensao (
  codigo    varchar(2) PRIMARY KEY,
  descricao varchar(60)
);
