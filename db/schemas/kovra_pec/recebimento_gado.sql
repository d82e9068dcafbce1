-- Cattle receptions of cattle orders, and the producer notes' series, species and issuer.
CREATE TABLE kovra_pec.recebimento_gado (
  id_recebimento_gado  numeric(10) PRIMARY KEY,
  id_ordem_compra_gado numeric(10),
  data_emissao         oracle.date,
  valor_frete          numeric(15,2)
);
