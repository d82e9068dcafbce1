-- The purchase process's payment schedule: its due dates and their payment forms.
CREATE TABLE kovra_mat.forma_pagamento (
  codigo_forma_pagamento numeric(5) PRIMARY KEY,
  descricao              varchar(60),
  dias                   numeric(4) NOT NULL
);
