-- One row per operation the card terminal reported for a receipt ("CRT" sale, "CNC" cancel).
CREATE TABLE kovra_pdv.tef_operacao (
  id_tef_operacao      numeric(15) PRIMARY KEY,
  id_cupom_recebimento numeric(15) NOT NULL,
  tipo_operacao        varchar(3) NOT NULL,
  data_operacao        timestamp DEFAULT CURRENT_TIMESTAMP
);
CREATE INDEX tef_operacao_recebimento ON kovra_pdv.tef_operacao (id_cupom_recebimento, tipo_operacao);
