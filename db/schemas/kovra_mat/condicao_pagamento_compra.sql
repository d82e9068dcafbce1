CREATE TABLE kovra_mat.condicao_pagamento_compra (
  codigo_condicao_pagamento numeric(6) PRIMARY KEY,
  descricao                 varchar(100)
);
