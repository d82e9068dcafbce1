-- Every secret column, with what finds its row (chave: the key column, none for a table of
-- one row), whether it belongs to a company (the key is then the company) and whether its
-- value may be handed to a module at all.
CREATE TABLE kovra.coluna_segredo (
  tabela   varchar(100) NOT NULL,
  coluna   varchar(100) NOT NULL,
  chave    varchar(100),
  empresa  boolean DEFAULT false NOT NULL,
  entregue boolean DEFAULT true NOT NULL,
  CONSTRAINT coluna_segredo_pkey PRIMARY KEY (tabela, coluna)
);
