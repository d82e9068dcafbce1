-- Natures of operation (the ST operation codes of the state's DIEF declaration).
CREATE TABLE kovra_mat.natureza_operacao (
  codigo_natureza_operacao numeric(6) PRIMARY KEY,
  tipo_natureza            varchar(2) NOT NULL,
  descricao                varchar(100),
  cfop                     varchar(5),
  operacao_st_dief         varchar(10),   -- with ICMS ST
  operacao_st_dief_sem     varchar(10),   -- without
  -- Batch formation: outbound notes whose items carry a batch-formation operation code.
  remessa_formacao_lote    numeric(1) DEFAULT 0,
  -- Fuel operations ask the product's ANP code; a material's stock is kept per warehouse.
  cfop_combustivel         numeric(1) DEFAULT 0,
  nome                     varchar(100),   -- Entry natures ('E') the incoming invoices' tax lines take, by name.
  operacao                 varchar(1),
  codigo_natureza_reversa  numeric(6,1),
  -- What the older mapping screens read besides the newer one's columns: the entry operation's
  -- default IPI situation, taken when the clerk maps a CFOP on the first generation.
  cst_padrao_ipi           varchar(3)
);
