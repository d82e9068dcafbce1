-- fails (division by zero) while a CFOP of the demo's sales lacks its nature of operation
\if :{?demo}
SELECT 1 / (count(*) = 10)::int FROM kovra_mat.natureza_operacao
 WHERE cfop IN ('5102', '5401', '6401', '5403', '6403', '6107', '6108', '6109', '6656', '7101');
\else
SELECT 1;
\endif
