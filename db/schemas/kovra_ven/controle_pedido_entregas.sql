CREATE TABLE kovra_ven.controle_pedido_entregas (
  id_controle_pedido_entregas   numeric(10) PRIMARY KEY,
  sequencial_pedido             numeric(10) NOT NULL,
  id_boletim_ocorrencia_dev     numeric(10),
  sequencial_romaneio_reentrega numeric(10),
  usuario                       varchar(30),
  data                          oracle.date,
  -- A re-delivery of an order: "F" once it is finished on its re-delivery load list.
  situacao                      varchar(1)
);
