SELECT 1 / count(*) FROM kovra_ger.alcada_hierarquia WHERE id_alcada = 10214;
SELECT 1 / count(*) FROM kovra_mat.categoria_nota_entrada WHERE categoria = 110001 AND sequencial_especie_titulo = 13001;
