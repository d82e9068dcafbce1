-- The calculation a carrier is paid by, per company (a second one for transshipments).
CREATE SEQUENCE kovra_ven.sq_transportadora_frete_venda START WITH 22000;
CREATE TABLE kovra_ven.transportadora_frete_venda (
  id_transportadora_frete_venda numeric(10) PRIMARY KEY,
  sequencial_transportadora     numeric(10) NOT NULL,
  codigo_empresa                numeric(6) NOT NULL,
  id_calculo_frete              numeric(10) REFERENCES kovra_ven.calculo_frete(id_calculo_frete),
  id_calculo_transbordo         numeric(10) REFERENCES kovra_ven.calculo_frete(id_calculo_frete),
  CONSTRAINT transportadora_frete_venda_sequencial_transportadora_codigo_key UNIQUE (sequencial_transportadora, codigo_empresa)
);
