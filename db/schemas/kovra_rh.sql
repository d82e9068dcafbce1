-- KOVRA_RH: employees.

CREATE TABLE kovra_rh.funcionario (
  codigo_funcionario   numeric(10) PRIMARY KEY,
  nome                 varchar(100),
  username             varchar(30) UNIQUE,   -- the database user, as Oracle's USER gives it
  id_entidade          numeric(10),          -- the employee's entity (address book)
  cte_permitir_faturar numeric(1)            -- 0: may not manifest a CT-e
);
