-- What the acquirer's reply codes mean, as the history form shows them.
CREATE TABLE kovra_ven.motivo_autorizacao_pagamento (
  codigo_resposta varchar(10) PRIMARY KEY,
  significado     varchar(200)
);
