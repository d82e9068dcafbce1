-- Payment terms: the days of each instalment after the billing date, as "30/60/90".
CREATE TABLE kovra_ven.condicao_pagamento (
  codigo_condicao_pagamento     numeric(6) PRIMARY KEY,
  descricao                     varchar(60),
  dias                          varchar(100) NOT NULL,
  -- Payment conditions: the key the shares keep, and the ones each customer situation allows.
  sequencial_condicao_pagamento numeric(10),
  tipo_condicao                 numeric(1)
);
