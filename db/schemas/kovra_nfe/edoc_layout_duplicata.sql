-- The trade-bill names the manager accepts, each with the module's print procedure it runs.
-- A name without a row, or a procedure the module does not export, cannot be printed.
CREATE TABLE kovra_nfe.edoc_layout_duplicata (
  layout       varchar(60) PRIMARY KEY,
  procedimento varchar(60)
);
