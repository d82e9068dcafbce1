-- Cancellation reasons; reason 1 is the system's own (an order moved to another company).
CREATE TABLE kovra_ven.motivo_cancelamento (
  sequencial_motivo_cancelamento numeric(5) PRIMARY KEY,
  descricao                      varchar(60)
);
