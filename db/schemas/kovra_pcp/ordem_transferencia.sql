CREATE TABLE kovra_pcp.ordem_transferencia (
  id_ordem_transferencia   numeric(10) PRIMARY KEY,
  codigo_empresa           numeric(6),
  data_transferencia       oracle.date,
  transf_romaneio          numeric(10),
  transf_sequencial_pedido numeric(10)   -- An order a transfer order generated is only looked at.
);
