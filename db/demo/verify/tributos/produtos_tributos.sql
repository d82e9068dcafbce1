SELECT 1 / count(*) FROM kovra_ven.produto WHERE sequencial_produto = 72901 AND cest IS NOT NULL;
SELECT 1 / count(*) FROM kovra_ven.produto WHERE sequencial_produto = 72902 AND aliquota_ipi > 0;
