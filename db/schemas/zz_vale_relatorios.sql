-- The return voucher of the documents run: an occurrence report of an order whose option is
-- 'C' gives the customer a voucher worth the return incoming note, until it is used.
ALTER TABLE kovra_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS opcao                   varchar(1),
  ADD COLUMN IF NOT EXISTS voucher_utilizado       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),   -- the return incoming note
  ADD COLUMN IF NOT EXISTS data_ocorrencia         oracle.date;
