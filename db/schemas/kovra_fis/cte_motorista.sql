CREATE TABLE kovra_fis.cte_motorista (
  id_cte_motorista   numeric(10) PRIMARY KEY,
  id_cte             numeric(10) NOT NULL REFERENCES kovra_fis.cte(id_cte) ON DELETE CASCADE,
  nome               varchar(60),
  cpf                varchar(14),
  codigo_funcionario numeric(10)   -- The employee who drives, and the documents a driver carries.
);
