SELECT 1 / count(*) FROM kovra_fin.config_boleto WHERE id_tipo_codbar = 132005 AND tipo = 1 AND nome_campo = 'NOSSO_NUMERO';
