-- The insurance of a trip order, with the endorsement number of its CT-e.
CREATE TABLE kovra_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido_seguro numeric(10) PRIMARY KEY,
  id_cte_viagem_pedido        numeric(10) NOT NULL,
  id_seguradora               numeric(10),
  numero_averbacao            varchar(40)
);
