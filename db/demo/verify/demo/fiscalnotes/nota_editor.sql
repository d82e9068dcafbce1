SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.especie_titulo LIMIT 1) r;
