-- The categories a supplier's invoice is imported or typed under give its payable titles the
-- trade bill's species (DUP), which the demo clerk may use.
UPDATE kovra_mat.categoria_nota_entrada SET sequencial_especie_titulo = 13001
 WHERE categoria IN (100001, 100002, 100004, 110001, 110002) AND sequencial_especie_titulo IS NULL;
