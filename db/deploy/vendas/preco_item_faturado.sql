-- An order typed on the order screen carries its price as the item's unit value: the run
-- invoices at it when the item has no price of its own.
\ir ../../packages/kovra_ven/pkg_nota_saida.sql
