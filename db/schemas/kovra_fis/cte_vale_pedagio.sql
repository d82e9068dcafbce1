CREATE TABLE kovra_fis.cte_vale_pedagio (
  id_cte_vale_pedagio numeric(10) PRIMARY KEY,
  id_cte              numeric(10) NOT NULL REFERENCES kovra_fis.cte(id_cte) ON DELETE CASCADE,
  cnpj_fornecedor     varchar(18),
  numero_comprovante  varchar(20),
  cnpj_pagamento      varchar(18),
  valor               numeric(15,2)
);
