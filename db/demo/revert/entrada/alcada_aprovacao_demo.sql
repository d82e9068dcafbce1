-- The demo rows are for a new database: taking them back empties the tables they fill, and
-- the categories go back to no species of their own.
TRUNCATE kovra_ger.alcada_hierarquia, kovra_ger.alcada, kovra_ger.tipo_alcada;
UPDATE kovra_mat.categoria_nota_entrada SET sequencial_especie_titulo = NULL
 WHERE categoria IN (100001, 100002, 100004, 110001, 110002) AND sequencial_especie_titulo = 13001;
