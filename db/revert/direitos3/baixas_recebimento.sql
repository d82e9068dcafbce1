-- The earlier bodies of the settlement, cheque and conversion routines and of the movement's
-- rules are in git.
DROP FUNCTION kovra_fin.cancela_baixa_fatura(numeric);
DROP FUNCTION kovra_fin.cancela_baixa_banco(numeric, numeric);
DROP TRIGGER estorno_pela_rotina ON kovra_fin.movimento_bancario;
DROP FUNCTION kovra_fin.estorno_pela_rotina();
DROP TRIGGER limite_recebimento ON kovra_fin.recebimento_titulo;
DROP TRIGGER limite_recebimento ON kovra_fin.recebimento_fatura;
DROP TRIGGER limite_recebimento ON kovra_fin.recebimento_titulo_cheque;
DROP FUNCTION kovra_fin.recebimento_no_limite();
DROP TRIGGER protege_recebimento ON kovra_fin.recebimento_titulo;
DROP TRIGGER protege_recebimento ON kovra_fin.recebimento_fatura;
DROP TRIGGER protege_recebimento ON kovra_fin.recebimento_titulo_cheque;
DROP FUNCTION kovra_fin.protege_recebimento();
DROP FUNCTION kovra_fin.descricao_recebimento(text, jsonb);
