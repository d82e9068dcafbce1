-- The goods purchases move stock: their items are counted and priced on the item screen.
UPDATE kovra_mat.categoria_nota_entrada SET estoque = 1 WHERE categoria IN (100001, 100002, 102001);
-- Purchases from other states take the same PIS/COFINS credit as those within the state.
INSERT INTO kovra_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao)
  SELECT 1, 2102 WHERE EXISTS (SELECT 1 FROM kovra_mat.natureza_operacao WHERE codigo_natureza_operacao = 2102);
INSERT INTO kovra_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao)
  SELECT 101, 2102 WHERE EXISTS (SELECT 1 FROM kovra_mat.natureza_operacao WHERE codigo_natureza_operacao = 2102);
