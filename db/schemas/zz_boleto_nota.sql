-- KOVRA_FIN: what the slips of invoiced notes read: the open (not written off)
-- titles and whether their slip was generated or printed, and whether a company
-- prints its slips on a laser printer.
ALTER TABLE kovra_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS data_baixa oracle.date,   -- null while the title is open
  ADD COLUMN IF NOT EXISTS situacao   varchar(1);    -- "G" slip generated, "I" printed

ALTER TABLE kovra_fin.parametros
  ADD COLUMN IF NOT EXISTS imprime_boleto_laser numeric(1) DEFAULT 0;
