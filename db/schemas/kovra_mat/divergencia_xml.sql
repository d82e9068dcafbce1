CREATE SEQUENCE kovra_mat.sq_divergencia_xml;
CREATE TABLE kovra_mat.divergencia_xml (
  id_divergencia_xml   numeric(10) PRIMARY KEY,
  codigo_empresa       numeric(10) NOT NULL,
  chave_nfe            varchar(44),
  codigo_retorno_sefaz varchar(5),
  data_importacao      oracle.date,
  usuario_importacao   varchar(30)
);
