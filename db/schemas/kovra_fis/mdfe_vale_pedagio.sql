CREATE TABLE kovra_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio numeric(10) PRIMARY KEY,
  id_mdfe              numeric(10) NOT NULL,
  cnpj_fornecedor      varchar(18),
  cnpj_pagador         varchar(18),
  numero_compra        varchar(20),
  valor                numeric(15,2),
  tipo                 varchar(2),
  combinacao_veicular  numeric(2)
);
