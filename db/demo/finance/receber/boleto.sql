-- Slip numbering of the demo accounts: Bradesco counts per bank and is near its
-- range end with the warning on; Banco do Brasil counts per account and has used
-- its range up.
INSERT INTO kovra_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, digito, nome) VALUES
  (1, 237, '0123', '4', 'BRADESCO CENTRO'),
  (2, 1, '3456', '7', 'BB AGRONEGOCIO');
UPDATE kovra_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 1995 WHERE codigo_banco = 237;
UPDATE kovra_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco = 1;
UPDATE kovra_fin.conta_corrente SET sequencial_agencia = 1, nosso_numero_ini = 1, nosso_numero_fim = 2000,
    flag_mensagem = 1, quantidade_resta_msg = 10
  WHERE sequencial_conta_corrente = 1;
UPDATE kovra_fin.conta_corrente SET sequencial_agencia = 2, numero_boleto = 500, nosso_numero_ini = 1,
    nosso_numero_fim = 500, flag_mensagem = 0
  WHERE sequencial_conta_corrente = 2;
