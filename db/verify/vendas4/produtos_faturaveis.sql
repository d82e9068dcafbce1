-- fails (division by zero) while a product the demo's price table sells has no ICMS group
\if :{?demo}
SELECT 1 / (count(*) = 0)::int FROM kovra_ven.produto
 WHERE codigo_produto IN ('72002', '72003', '72004', '72005', '72006', '72007') AND id_grupo_icms IS NULL;
\else
SELECT 1;
\endif
