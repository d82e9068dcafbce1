-- The demo's orders that stand invoiced carry the billing date the invoicing run gives them:
-- the exit date of their live notes, today for those invoiced without a note of their own.
-- Loaded after every other demo file, once all their orders exist.
UPDATE kovra_ven.pedido p
   SET data_faturamento = coalesce((SELECT max(n.data_saida) FROM kovra_mat.nota_saida n
                                     WHERE n.sequencial_pedido = p.sequencial_pedido AND n.situacao NOT IN ('C', 'R')),
                                   trunc(oracle.sysdate()))
 WHERE p.situacao = 'F' AND p.data_faturamento IS NULL;
