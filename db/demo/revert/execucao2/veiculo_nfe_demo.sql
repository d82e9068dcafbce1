UPDATE kovra_nfe.nota_fiscal SET placa_veiculo = NULL, uf_placa = NULL WHERE id_nota_fiscal BETWEEN 24001 AND 24003;
UPDATE kovra_ven.romaneio SET codigo_veiculo = NULL, placa_carreta = NULL WHERE sequencial_romaneio IN (1001, 1002);
DELETE FROM kovra_fro.equipamento WHERE codigo_equipamento IN (24001, 24002);
