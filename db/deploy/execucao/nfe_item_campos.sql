-- The NF-e item's returned IPI (with the share of the goods returned), and the view of the
-- NF-e text that writes it with the ST owed to the destination state, the deduction of an
-- exonerated ICMS and PIS and COFINS by quantity.
-- The revert leaves the two columns (the view reads them), so a deploy after it finds them.
ALTER TABLE kovra_nfe.item_nota_fiscal ADD COLUMN IF NOT EXISTS percentual_devolucao numeric(5,2),
                                       ADD COLUMN IF NOT EXISTS valor_ipi_devolvido numeric(15,2);
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.percentual_devolucao IS 'share of the goods returned, in percent';
COMMENT ON COLUMN kovra_nfe.item_nota_fiscal.valor_ipi_devolvido IS 'IPI given back by a return';
SET LOCAL check_function_bodies = off;
\ir ../../views/nfe_envio.sql
