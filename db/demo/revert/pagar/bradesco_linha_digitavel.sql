DELETE FROM kovra_fin.config_boleto WHERE sequencial_config_boleto BETWEEN 36311 AND 36316;
