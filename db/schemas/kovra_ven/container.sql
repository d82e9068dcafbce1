CREATE TABLE kovra_ven.container (
  sequencial_container          numeric(10) PRIMARY KEY,
  sequencial_pedido             numeric(10) NOT NULL,
  numero_container              varchar(20),
  faturamento_antecipado        numeric(1) DEFAULT 0,
  nota_antecipada               numeric(10),
  id_container                  numeric(10),
  valor_frete                   numeric(15,4),
  -- Containers whose goods leave through another exporter: the exporter's note and registration.
  exportacao_indireta           numeric(1) DEFAULT 0,
  numero_invoice                varchar(30),   -- Export references of the order a title's note serves.
  numero_ordem_venda            numeric(10),
  numero_referencia_frigorifico varchar(30),
  numero_referencia_cliente     varchar(30),
  id_invoice                    numeric(10),
  valor_taxa_cambio             numeric(15,4)
);
CREATE INDEX container_pedido ON kovra_ven.container (sequencial_pedido);
