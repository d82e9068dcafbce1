CREATE TABLE kovra_ven.ordem_venda (
  id_ordem_venda                numeric(10) PRIMARY KEY,
  descricao                     varchar(100),
  -- The plant's and the customer's references of a sales order, listed with its payables.
  numero_referencia_frigorifico varchar(40),
  numero_referencia_cliente     varchar(40),
  codigo_moeda                  numeric(5)
);
