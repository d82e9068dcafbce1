-- Per-customer export of invoiced orders: the module's export procedure to call.
CREATE TABLE kovra_ven.arquivo_faturamento (
  id_arquivo_faturamento numeric(10) PRIMARY KEY,
  codigo_cliente         numeric(10) NOT NULL,
  comando                varchar(100)
);
