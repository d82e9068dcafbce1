-- only the demo's rows: a database without the demo keeps the natures it registered
\if :{?demo}
DELETE FROM kovra_mat.natureza_operacao
 WHERE codigo_natureza_operacao IN (5102, 5401, 6401, 5403, 6403, 6107, 6108, 6109, 6656, 7101);
\endif
