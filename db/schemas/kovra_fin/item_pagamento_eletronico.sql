CREATE TABLE kovra_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar      numeric(10) NOT NULL,
  retorno                      varchar(10),
  id_titulo_pagar_modalidade   numeric(10)
);
