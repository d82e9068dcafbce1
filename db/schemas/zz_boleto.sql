-- KOVRA_FIN: slip numbering. A bank numbers its slips with one counter of its own
-- (type "B") or one per account (type "C"); the account holds the range the bank
-- assigned and when to start warning that it runs out.

CREATE TABLE kovra_fin.agencia (
  sequencial_agencia numeric(10) PRIMARY KEY,
  codigo_banco       numeric(4) NOT NULL,
  numero_agencia     varchar(10),
  digito             varchar(2),
  nome               varchar(60)
);

ALTER TABLE kovra_fin.banco
  ADD COLUMN tipo_numeracao_boleto varchar(1),   -- "B" or null: bank counter; "C": account counter
  ADD COLUMN numero_boleto         numeric(20);  -- last number used under type "B"

ALTER TABLE kovra_fin.conta_corrente
  ADD COLUMN sequencial_agencia   numeric(10),
  ADD COLUMN numero_boleto        numeric(20),   -- last number used under type "C"
  ADD COLUMN nosso_numero_ini     numeric(20),
  ADD COLUMN nosso_numero_fim     numeric(20),
  ADD COLUMN flag_mensagem        numeric(1),    -- 1: warn before the range ends
  ADD COLUMN quantidade_resta_msg numeric(10);   -- how many numbers before the end the warning starts
