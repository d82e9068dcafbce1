-- Users allowed to change an item's shipping mode where the company locks it.
CREATE TABLE kovra_ven.usuario_forma_expedicao (
  usuario        varchar(30) NOT NULL,
  codigo_empresa numeric(6) NOT NULL,
  CONSTRAINT usuario_forma_expedicao_pkey PRIMARY KEY (usuario, codigo_empresa)
);
