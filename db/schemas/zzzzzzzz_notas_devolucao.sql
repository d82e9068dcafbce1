-- The IPI of an outbound item and a product's IPI rate, as the chemical products' return note prints them.
ALTER TABLE kovra_ven.item_saida_produto ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,2);
ALTER TABLE kovra_ven.produto ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,4);
