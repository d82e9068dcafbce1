-- A closed incoming invoice keeps its supplier, number and dates and its items' tax columns;
-- the reopening routine refuses what the screen refuses: an inventory finished after the
-- entry, a closed ICMS/IPI or PIS/COFINS period.
\ir ../../seguranca/nota_entrada.sql
