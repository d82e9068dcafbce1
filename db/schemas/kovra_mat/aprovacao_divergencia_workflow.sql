CREATE TABLE kovra_mat.aprovacao_divergencia_workflow (
  id_aprovacao_diverg_workflow numeric(10) PRIMARY KEY,
  sequencial_nota_entrada      numeric(10) NOT NULL,
  data                         oracle.date NOT NULL,
  usuario                      varchar(30) NOT NULL,
  situacao                     varchar(1) DEFAULT 'P' NOT NULL CHECK (situacao IN ('P', 'A', 'R', 'V')),
  justificativa                varchar(250)
);
CREATE INDEX aprovacao_divergencia_workflow_nota ON kovra_mat.aprovacao_divergencia_workflow (sequencial_nota_entrada);
