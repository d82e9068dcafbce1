CREATE TABLE kovra_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento numeric(10) PRIMARY KEY,
  id_acerto                 numeric(10) NOT NULL,
  valor                     numeric(15,2),
  data_vencimento           oracle.date,
  sequencial_titulo_pagar   numeric(10)
);
