SELECT 1 / count(*) FROM (SELECT FROM kovra.config_kovra LIMIT 1) r;
