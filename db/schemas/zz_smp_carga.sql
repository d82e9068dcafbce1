-- The cargo-risk service's SMP of a trip: the operation type's code at the service and the
-- tractor's tracker (its number, maker and communication type as the service numbers them).
ALTER TABLE kovra_ven.tipo_operacao_transp ADD COLUMN IF NOT EXISTS codigo_integracao_apisullog numeric(5);
ALTER TABLE kovra_fro.equipamento
  ADD COLUMN IF NOT EXISTS rastreador          varchar(30),
  ADD COLUMN IF NOT EXISTS id_fabricante       numeric(10),
  ADD COLUMN IF NOT EXISTS id_tipo_comunicacao numeric(3);
