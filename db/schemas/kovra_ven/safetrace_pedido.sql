CREATE SEQUENCE kovra_ven.sq_safetrace_pedido;
CREATE TABLE kovra_ven.safetrace_pedido (
  id_safetrace_pedido numeric(12) PRIMARY KEY,
  sequencial_pedido   numeric(10) NOT NULL UNIQUE,
  xml_remessa         text,
  data_geracao        oracle.date,
  usuario_geracao     varchar(30),
  situacao            varchar(1),
  enviado_manual      numeric(1) DEFAULT 0
);
