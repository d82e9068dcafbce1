CREATE TABLE kovra_fin.transacao_receber_pagar (
  id_transacao_receber_pagar    numeric(10) PRIMARY KEY,
  id_transacao_liquidacao       numeric(10) NOT NULL,
  sequencial_recebimento_fatura numeric(10) NOT NULL,
  id_transacao_pagamento        numeric(10) NOT NULL
);
