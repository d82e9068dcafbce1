CREATE SEQUENCE kovra_fin.sq_ocorrencia_cliente;
CREATE TABLE kovra_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente numeric(10) PRIMARY KEY,
  codigo_cliente                numeric(10) NOT NULL,
  data                          oracle.date,
  tipo_consulta                 varchar(1),   -- "Z": the registry query
  tipo_ocorrencia               varchar(2),
  historico                     varchar(200),
  data_criacao                  oracle.date,
  usuario                       varchar(30),
  nome_arquivo                  varchar(100),
  arquivo                       text   -- the registry's reply
);
