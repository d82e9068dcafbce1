CREATE SEQUENCE kovra_ven.sq_retorno_roteirizador_pedido;
CREATE TABLE kovra_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido numeric(10) PRIMARY KEY,
  id_retorno_roteirizador        numeric(10) NOT NULL,
  sequencial_pedido              numeric(10) NOT NULL,
  codigo_empresa                 numeric(6),
  placa                          varchar(10),
  ordem_carregamento             numeric(5)
);
