CREATE TABLE kovra_mat.nota_devolucao_abatimento (
  id_nota_devolucao_abatimento numeric(10) PRIMARY KEY,
  id_nota_devolucao            numeric(10) NOT NULL,
  id_pagamento_fatura          numeric(10) NOT NULL
);
