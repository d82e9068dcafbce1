-- Approval workflows per base table (1: incoming invoices).
CREATE TABLE kovra_ger.grupo_workflow (
  id_grupo_workflow numeric(10) PRIMARY KEY,
  id_tabela_base    numeric(5) NOT NULL,
  ativo             numeric(1) DEFAULT 0
);
