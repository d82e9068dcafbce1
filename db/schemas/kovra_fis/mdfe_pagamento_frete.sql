CREATE TABLE kovra_fis.mdfe_pagamento_frete (
  id_mdfe_pagamento_frete numeric(10) PRIMARY KEY,
  id_mdfe                 numeric(10) NOT NULL,
  id_entidade             numeric(10),
  valor_contrato          numeric(15,2),
  alto_desempenho         numeric(1) DEFAULT 0,
  tipo_pagamento          numeric(1),   -- 0 cash, 1 by instalments
  chave_pix               varchar(60),
  codigo_banco            varchar(3),
  agencia                 varchar(10),
  agencia_digito          varchar(2),
  cnpj_ipef               varchar(18),
  valor_adiantamento      numeric(15,2),
  antecipa_adiantamento   numeric(1),
  tipo_antecipacao        numeric(1)
);
