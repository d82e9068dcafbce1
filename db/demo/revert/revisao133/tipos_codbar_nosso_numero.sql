DELETE FROM kovra_fin.config_boleto WHERE sequencial_config_boleto BETWEEN 133301 AND 133333;
