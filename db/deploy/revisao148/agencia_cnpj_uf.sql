-- A bank agency's tax number and state: an NF-e paid by bank slip names, in its payment group,
-- the agency of the account its first receivable title is collected in.
-- The revert leaves the columns, so a deploy after it finds them.
ALTER TABLE kovra_fin.agencia
  ADD COLUMN IF NOT EXISTS cnpj varchar(18),
  ADD COLUMN IF NOT EXISTS uf varchar(2);
COMMENT ON COLUMN kovra_fin.agencia.cnpj IS 'tax number of the agency (CNPJPag of a note paid by bank slip)';
COMMENT ON COLUMN kovra_fin.agencia.uf IS 'state of the agency (UFPag of a note paid by bank slip)';
