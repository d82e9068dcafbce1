-- The exchange-contract movements that settle an invoice receipt of a foreign-currency title:
-- each one a value in the title's currency, converted at its contract's rate
-- (`contrato_cambio.valor_cambio`); the finance area records them, the receivable's receipt
-- summary reads them.
CREATE SEQUENCE kovra_fin.sq_movimento_contrato_cambio;
CREATE TABLE kovra_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio  numeric(10) DEFAULT nextval('kovra_fin.sq_movimento_contrato_cambio'::regclass) PRIMARY KEY,
  id_contrato_cambio            numeric(10) NOT NULL REFERENCES kovra_fin.contrato_cambio,
  sequencial_recebimento_fatura numeric(10) NOT NULL REFERENCES kovra_fin.recebimento_fatura ON DELETE CASCADE,
  valor                         numeric(15,2) NOT NULL
);
CREATE INDEX movimento_contrato_cambio_recebimento ON kovra_fin.movimento_contrato_cambio (sequencial_recebimento_fatura);
