CREATE TABLE kovra_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento_pagfor numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar          numeric(10) NOT NULL,
  sequencial_pagamento             numeric(10),
  id_titulo_pagar_modalidade       numeric(10),
  retorno                          varchar(1),
  data_baixa                       oracle.date,
  usuario_cancelamento             varchar(30),
  data_cancelamento                oracle.date DEFAULT oracle.sysdate()
);
