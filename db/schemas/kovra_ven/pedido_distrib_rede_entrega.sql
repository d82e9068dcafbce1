CREATE TABLE kovra_ven.pedido_distrib_rede_entrega (
  id_pedido_distr_rede_entrega numeric(10) PRIMARY KEY,
  sequencial_pedido            numeric(10) NOT NULL,
  data_entrega                 oracle.date NOT NULL,
  codigo_cliente               numeric(10),
  nome_cliente                 varchar(60)
);
CREATE UNIQUE INDEX pedido_distrib_rede_entrega_data ON kovra_ven.pedido_distrib_rede_entrega (sequencial_pedido, ((data_entrega)::date));
