CREATE TABLE kovra_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor numeric(10) PRIMARY KEY,
  id_cotacao_compra            numeric(10) NOT NULL,
  codigo_fornecedor            numeric(10) NOT NULL,
  codigo_condicao_pagamento    numeric(6)
);
