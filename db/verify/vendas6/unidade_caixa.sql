-- fails (division by zero) while the demo's products are sold by a box the units do not hold
\if :{?demo}
SELECT 1 / count(*)::int FROM kovra_ven.unidade_medida WHERE codigo_unidade_medida = 'CX';
\else
SELECT 1;
\endif
