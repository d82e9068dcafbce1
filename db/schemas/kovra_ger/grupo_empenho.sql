-- Accounting: accounts (empenhos) in groups, the ledger of each company with the cost
-- objects allowed on each account, branches, and the accounting parameters.
CREATE TABLE kovra_ger.grupo_empenho (
  codigo_grupo_empenho numeric(5) PRIMARY KEY,
  descricao            varchar(60),
  tipo                 varchar(1)   -- R revenue, I non-operating, D expense
);
