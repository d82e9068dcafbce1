SELECT 1 / count(*) FROM kovra_fin.especie_cobranca WHERE id_especie_cobranca = 26001 AND codigo_banco = 237;
