-- The analysis of an incoming invoice's divergences: the situation a note had before it went
-- to the purchasing console, and the requests to release its warnings through the approvers.
ALTER TABLE kovra_mat.nota_entrada ADD COLUMN IF NOT EXISTS situacao_anterior varchar(1);
CREATE SEQUENCE IF NOT EXISTS kovra_mat.sq_aprovacao_diverg_workflow;
CREATE TABLE IF NOT EXISTS kovra_mat.aprovacao_divergencia_workflow (
  id_aprovacao_diverg_workflow numeric(10) PRIMARY KEY,
  sequencial_nota_entrada      numeric(10) NOT NULL,
  data                         oracle.date NOT NULL,
  usuario                      varchar(30) NOT NULL,
  situacao                     varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'A', 'R', 'V')),
  justificativa                varchar(250)
);
CREATE INDEX IF NOT EXISTS aprovacao_divergencia_workflow_nota
  ON kovra_mat.aprovacao_divergencia_workflow (sequencial_nota_entrada);
