-- Allocations for sale: what of each product a company offers on a date, shared among its
-- sales regions or sales teams, with what each sold.
CREATE TABLE kovra_ven.disponibilidade_venda (
  id_disponibilidade_venda numeric(10) PRIMARY KEY,
  codigo_empresa           numeric(6) NOT NULL,
  data                     oracle.date NOT NULL
);
