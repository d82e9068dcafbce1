-- Production tables: one day's production plan of a company.
CREATE TABLE kovra_pcp.tabela_pcp (
  id_tabela_pcp  numeric(10) PRIMARY KEY,
  codigo_empresa numeric(6),
  operacao       varchar(1),   -- 'C' composition
  data_criacao   oracle.date,
  id_familia     numeric(10)
);
