-- An order whose master data and items reached the route planner.
CREATE SEQUENCE kovra_ven.sq_pedido_integracao;
CREATE TABLE kovra_ven.pedido_integracao (
  id_pedido_integracao numeric(10) DEFAULT nextval('kovra_ven.sq_pedido_integracao'::regclass) PRIMARY KEY,
  sequencial_pedido    numeric(10) NOT NULL,
  situacao_integracao  varchar(1),   -- P pending, E sent, R returned
  situacao_pedido      varchar(1),
  nome_arquivo         varchar(100)
);
CREATE INDEX pedido_integracao_pedido ON kovra_ven.pedido_integracao (sequencial_pedido);
