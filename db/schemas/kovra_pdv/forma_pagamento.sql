CREATE TABLE kovra_pdv.forma_pagamento (
  id_forma_pagamento      numeric(10) PRIMARY KEY,
  descricao               varchar(60),
  codigo_sefaz            varchar(2),
  tipo_pagamento          numeric(2),
  ativo                   numeric(1) DEFAULT 1,
  codigo_forma_pgto_sefaz varchar(2) GENERATED ALWAYS AS (codigo_sefaz) STORED
);
