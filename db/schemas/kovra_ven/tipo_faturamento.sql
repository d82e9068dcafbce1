-- The Carvela outbound-note forms: the printer port of each billing type, the ICMS group
-- rule's reduction, the classification's own code, the export container's currency and
-- exchange rate, and the CP plant's new address that its "NS"/99 notes print.
CREATE TABLE kovra_ven.tipo_faturamento (
  id_tipo_faturamento numeric(5) PRIMARY KEY,
  descricao           varchar(60),
  porta_impressora    varchar(100)   -- a Windows port name (LPT2, \\servidor\fila)
);
