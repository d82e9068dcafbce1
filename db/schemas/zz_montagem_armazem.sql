-- Suppliers of incoming notes: a warehouse's return note is found through the
-- supplier that shares the warehouse's entity. Slaughter-transfer orders close
-- their load lists by themselves.
CREATE TABLE IF NOT EXISTS kovra_mat.fornecedor (
  codigo_fornecedor numeric(10) PRIMARY KEY,
  id_entidade       numeric(10)
);
ALTER TABLE kovra_mat.fornecedor
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS cgc          varchar(18);
CREATE TABLE IF NOT EXISTS kovra_pcp.ordem_transferencia (
  id_ordem_transferencia numeric(10) PRIMARY KEY,
  codigo_empresa         numeric(6),
  data_transferencia     oracle.date,
  transf_romaneio        numeric(10)
);
