DELETE FROM kovra_ven.entidade_email WHERE id_entidade_email = 71001;
DELETE FROM kovra_fin.homologacao_boleto WHERE id_homologacao_boleto = 26001;
UPDATE kovra_fin.especie_cobranca SET codigo_banco = NULL, codigo_carteira = NULL WHERE id_especie_cobranca = 26001;
