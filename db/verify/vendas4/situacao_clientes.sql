-- fails (division by zero) while a demo customer has no situation
\if :{?demo}
SELECT 1 / (count(*) = 0)::int FROM kovra_fin.cliente WHERE id_situacao_cliente IS NULL;
\else
SELECT 1;
\endif
