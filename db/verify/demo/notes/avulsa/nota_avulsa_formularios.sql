SELECT 1 / count(*) FROM (SELECT FROM kovra_fis.empresa LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.nota_saida LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.nota_saida LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_coop.propriedade_rural LIMIT 1) r;
SELECT 1 / count(*) FROM (SELECT FROM kovra_mat.nota_saida LIMIT 1) r;
