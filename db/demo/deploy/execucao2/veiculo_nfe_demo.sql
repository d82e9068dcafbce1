-- Demo load lists 1001 and 1002 leave on a registered truck (with its RNTRC) pulling a
-- trailer registered in Mato Grosso, and their notes 24001 to 24003 carry the truck's plate.
INSERT INTO kovra_fro.equipamento (codigo_equipamento, descricao, numero_placa, placa_carreta, uf_placa, rntrc) VALUES
  (24001, 'CAVALO MECANICO SCANIA', 'RVD2A34', NULL, 'GO', '24001001'),
  (24002, 'SEMIRREBOQUE FRIGORIFICO', NULL, 'RVD5C67', 'MT', NULL);
UPDATE kovra_ven.romaneio SET codigo_veiculo = 24001, placa_carreta = 'RVD-5C67'
 WHERE sequencial_romaneio IN (1001, 1002);
UPDATE kovra_nfe.nota_fiscal SET placa_veiculo = 'RVD-2A34', uf_placa = 'GO'
 WHERE id_nota_fiscal BETWEEN 24001 AND 24003;
