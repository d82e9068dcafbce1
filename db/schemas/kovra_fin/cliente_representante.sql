CREATE TABLE kovra_fin.cliente_representante (
  codigo_cliente       numeric(10) NOT NULL,
  codigo_representante numeric(10) NOT NULL,
  -- A client's agents: a link is closed when it has an exclusion date and user.
  data_exclusao        oracle.date,
  usuario_exclusao     varchar(30),
  CONSTRAINT cliente_representante_pkey PRIMARY KEY (codigo_cliente, codigo_representante)
);
