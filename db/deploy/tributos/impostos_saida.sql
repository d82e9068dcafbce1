-- The outbound note's taxes beyond ICMS: the product's CEST, the tax routine with ICMS-ST,
-- IPI, PIS and COFINS, the invoicing package that carries them (and the freight, CEST,
-- benefit code and currency index) into the note, and the NF-e views that write them.
ALTER TABLE kovra_ven.produto ADD COLUMN cest varchar(9);
COMMENT ON COLUMN kovra_ven.produto.cest IS 'tax-substitution code (CEST), with or without its dots';
SET LOCAL check_function_bodies = off;
\ir ../../packages/kovra_fis/tributacao.sql
\ir ../../packages/kovra_ven/pkg_nota_saida.sql
\ir ../../views/nfe_envio.sql
