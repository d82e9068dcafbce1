-- Keys of the documents that came before a CT-e (a trip order's, or a CT-e's own).
CREATE TABLE kovra_fis.cte_docanterior (
  id_cte_docanterior numeric(10) PRIMARY KEY,
  id_cte             numeric(10) NOT NULL REFERENCES kovra_fis.cte(id_cte) ON DELETE CASCADE,
  chave_acesso       varchar(44)
);
