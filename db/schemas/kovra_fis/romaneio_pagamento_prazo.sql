CREATE SEQUENCE kovra_fis.sq_romaneio_pagamento_prazo START WITH 21600;
CREATE TABLE kovra_fis.romaneio_pagamento_prazo (
  id_romaneio_pagamento_prazo numeric(10) PRIMARY KEY,
  id_romaneio_pagamento_frete numeric(10) NOT NULL,
  data_vencimento             oracle.date,
  valor_parcela               numeric(15,2)
);
