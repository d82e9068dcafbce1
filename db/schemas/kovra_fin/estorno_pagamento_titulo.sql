CREATE TABLE kovra_fin.estorno_pagamento_titulo (
  id_estorno_pagamento_titulo numeric(10) PRIMARY KEY,
  id_estorno_pagamento        numeric(10) NOT NULL REFERENCES kovra_fin.estorno_pagamento(id_estorno_pagamento),
  sequencial_titulo_pagar     numeric(10) NOT NULL,
  codigo_tipo_baixa           numeric(5),
  moeda_pagamento             numeric(5),
  valor_bruto                 numeric(15,2),
  valor_liquido               numeric(15,2) NOT NULL,
  acrescimo1                  numeric(15,2) DEFAULT 0,
  acrescimo2                  numeric(15,2) DEFAULT 0,
  desconto1                   numeric(15,2) DEFAULT 0,
  desconto2                   numeric(15,2) DEFAULT 0,
  valor_cotacao               numeric(15,6) DEFAULT 0
);
CREATE INDEX estorno_pagamento_titulo_titulo ON kovra_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);
