-- The notification of a payment link to the buyer: recorded for the sales team.
CREATE TABLE kovra_ven.notificacao_link_pagamento (
  sequencial_pedido numeric(10) NOT NULL,
  url_link          varchar(300),
  data              timestamp DEFAULT LOCALTIMESTAMP
);
