-- An order re-invoiced under a return occurrence report.
CREATE SEQUENCE kovra_ven.sq_boletim_pedido_refaturado;
CREATE TABLE kovra_ven.boletim_pedido_refaturado (
  id_boletim_ocorrencia_dev    numeric(10) NOT NULL,
  sequencial_pedido            numeric(10) NOT NULL,
  id_boletim_pedido_refaturado numeric(10),
  sequencial_romaneio          numeric(10),
  CONSTRAINT boletim_pedido_refaturado_pkey PRIMARY KEY (id_boletim_ocorrencia_dev, sequencial_pedido)
);
