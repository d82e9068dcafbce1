SELECT 1 / count(*) FROM (SELECT FROM kovra_fin.cliente LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_ven.romaneio LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.material LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.cte_viagem LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.cte_carta_frete LIMIT 1) r;
