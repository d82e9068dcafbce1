SELECT 1 / count(*) FROM (SELECT FROM kovra_coop.propriedade_rural LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_agr.propriedade_rural LIMIT 1) r;
