-- What the component manager's NF-e sending writes on a note.
ALTER TABLE kovra_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS numero_recibo        varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_transmissao  varchar(30),
  ADD COLUMN IF NOT EXISTS motivo_contingencia  varchar(256),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10);
