-- Point-of-sale coupons handled by the e-document manager: the resend's "ignored" mark.
ALTER TABLE kovra_pdv.cupom ADD COLUMN IF NOT EXISTS situacao_cupom_ignorado varchar(1);
ALTER TABLE kovra_pdv.cupom ADD COLUMN IF NOT EXISTS senha_chave_acesso varchar(8);
