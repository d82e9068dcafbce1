CREATE SEQUENCE kovra_fin.sq_cidade START WITH 100000;
CREATE TABLE kovra_fin.cidade (
  id_cidade             numeric(10) PRIMARY KEY,
  codigo                numeric(10),
  descricao             varchar(60),
  uf                    varchar(2),
  codigo_municipio_ibge numeric(7),
  latitude              varchar(20),
  longitude             varchar(20)
);
