-- The ST margin (pMVAST) of an NF-e item whose ST base was raised by a margin (modBCST 4): the
-- margin of the sale's ICMS rule, adjusted for a sale to another state, written by the run on
-- its notes and sent by both NF-e texts.
-- The revert leaves the column (the view reads it), so a deploy after it finds it.
ALTER TABLE kovra_nfe.item_nota_fiscal ADD COLUMN IF NOT EXISTS percentual_mva_st numeric(7,4);
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.percentual_mva_st IS 'margin the ST base was raised by (pMVAST), in percent';
SET LOCAL check_function_bodies = off;
\ir ../../packages/kovra_ven/pkg_nota_saida.sql
\ir ../../views/nfe_envio.sql
