-- What the older mapping screens read besides the newer one's columns: the entry operation's
-- default IPI situation, taken when the clerk maps a CFOP on the first generation.
ALTER TABLE kovra_mat.natureza_operacao ADD COLUMN IF NOT EXISTS cst_padrao_ipi varchar(3);
