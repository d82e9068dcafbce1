-- The products the demo's price table sells carry the ICMS group their notes are invoiced with:
-- the order refuses a product without one, as the invoicing run would.
UPDATE kovra_ven.produto SET id_grupo_icms = CASE codigo_produto WHEN '72005' THEN 2 ELSE 1 END
 WHERE codigo_produto IN ('72002', '72003', '72004', '72005', '72006', '72007') AND id_grupo_icms IS NULL;
