-- One computation of an outbound item's amounts (kovra_fis.calculo_item_saida) for the run and
-- the stand-alone note's item screen; a stand-alone note's freight shared over its items and
-- inside their bases at its close, and its ST margin (pMVAST) on its NF-e.
SET LOCAL check_function_bodies = off;
\ir ../../packages/kovra_fis/tributacao.sql
\ir ../../packages/kovra_mat/nota_avulsa.sql
