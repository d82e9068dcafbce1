-- The last form number printed, by company.
CREATE TABLE kovra_mat.nota_saida_sequencia (
  codigo_empresa numeric(6) PRIMARY KEY,
  sequencia_nota numeric(9) DEFAULT 0 NOT NULL
);
