CREATE TABLE kovra_fin.transacao_titulo_pagar (
  id_transacao_pagamento  numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL
);
