CREATE TABLE kovra_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric(10) PRIMARY KEY,
  codigo                      varchar(10) NOT NULL,
  descricao                   varchar(500)
);
