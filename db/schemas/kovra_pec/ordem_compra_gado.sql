-- Cattle purchase orders and the invoices that pay them.
CREATE TABLE kovra_pec.ordem_compra_gado (
  id_ordem_compra_gado     numeric(10) PRIMARY KEY,
  id_pecuarista            numeric(10),
  id_propriedade_rural     numeric(10),
  data_emissao             oracle.date,
  valor_total              numeric(15,2),
  tipo_frete               varchar(1),
  id_entidade_proprietario numeric(10)
);
