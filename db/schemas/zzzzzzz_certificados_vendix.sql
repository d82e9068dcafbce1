-- Vendix's certificates: a batch's plant is matched as text against the company's SIF, and
-- a product may carry the SIF of the plant that certifies it.
ALTER TABLE kovra_pcp.lote_entrada ALTER COLUMN codigo_sif TYPE varchar(10) USING codigo_sif::text;
ALTER TABLE kovra_ven.produto ADD COLUMN IF NOT EXISTS sif varchar(10);
