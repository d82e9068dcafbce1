CREATE SEQUENCE kovra_ven.sq_ocorrencia_pedido;
CREATE TABLE kovra_ven.ocorrencia_pedido (
  id_ocorrencia_pedido   numeric(10) PRIMARY KEY,
  sequencial_pedido      numeric(10) NOT NULL,
  codigo_empresa         numeric(6),
  data_ult_alteracao     oracle.date,
  status_pedido          numeric(2),
  usuario_ult_alt_pedido varchar(30),
  status_faturamento     numeric(2),
  data_pedido            oracle.date
);
