-- The bank slip the demo customers pay by ("BOLETO BANCARIO", their default collection kind)
-- is collected at Bradesco, in its simple wallet, on the account whose slips are approved:
-- the titles the invoicing run makes for their orders carry that bank, and their slips print.
UPDATE kovra_fin.especie_cobranca SET codigo_banco = 237, codigo_carteira = '09' WHERE id_especie_cobranca = 26001;
INSERT INTO kovra_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado)
VALUES (26001, 1, 26001, 1);
-- The emporium's finance department receives the slips the send mails.
INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (71001, 71001, 'FI', 'financeiro@emporiopaulista.example');
