-- Each import of planned routes, the orders it placed on their load lists, and the routes
-- whose vehicle the fleet register lacks.
CREATE SEQUENCE kovra_ven.sq_retorno_roteirizador;
CREATE TABLE kovra_ven.retorno_roteirizador (
  id_retorno_roteirizador numeric(10) PRIMARY KEY,
  codigo_empresa          numeric(4) NOT NULL,
  data_importacao         oracle.date,
  nome_arquivo            varchar(100),
  situacao                varchar(1)
);
