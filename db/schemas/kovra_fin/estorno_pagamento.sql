CREATE TABLE kovra_fin.estorno_pagamento (
  id_estorno_pagamento   numeric(10) PRIMARY KEY,
  data                   oracle.date NOT NULL,
  id_movimento_estornado numeric(10),
  id_movimento_gerado    numeric(10),
  usuario_criacao        varchar(30),
  data_criacao           oracle.date DEFAULT oracle.sysdate()
);
