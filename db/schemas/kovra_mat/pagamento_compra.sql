CREATE TABLE kovra_mat.pagamento_compra (
  id_pagamento_compra    numeric(10) PRIMARY KEY,
  ano_processo           numeric(4) NOT NULL,
  numero_processo        numeric(10) NOT NULL,
  codigo_fornecedor      numeric(10) NOT NULL,
  codigo_forma_pagamento numeric(5) NOT NULL REFERENCES kovra_mat.forma_pagamento(codigo_forma_pagamento),
  data_vencimento        oracle.date
);
