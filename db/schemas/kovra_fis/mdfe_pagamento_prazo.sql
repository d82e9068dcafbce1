CREATE TABLE kovra_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo numeric(10) PRIMARY KEY,
  id_mdfe_pagamento_frete numeric(10) NOT NULL,
  data_vencimento         oracle.date,
  valor                   numeric(15,2)
);
