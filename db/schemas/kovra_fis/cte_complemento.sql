CREATE TABLE kovra_fis.cte_complemento (
  id_cte_complemento numeric(10) PRIMARY KEY,
  id_cte             numeric(10) NOT NULL REFERENCES kovra_fis.cte(id_cte) ON DELETE CASCADE,
  chave_acesso       varchar(44)
);
