CREATE TABLE kovra_ven.invoice (
  id_invoice     numeric(10) PRIMARY KEY,
  numero_invoice varchar(20),
  id_ordem_venda numeric(10),
  codigo_empresa numeric(6)
);
