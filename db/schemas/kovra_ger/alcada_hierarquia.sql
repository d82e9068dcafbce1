-- The approval levels of the employees: 'V' or 'A' may reopen a note whose titles passed
-- the financial approval.
CREATE TABLE kovra_ger.alcada_hierarquia (
  id_alcada_hierarquia numeric(10) PRIMARY KEY,
  codigo_funcionario   numeric(10) NOT NULL,
  tipo_aprovacao       varchar(1) NOT NULL
);
