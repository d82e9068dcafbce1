-- Settlements of payable titles: the amount in the title's currency and in the national one.
CREATE SEQUENCE kovra_fin.sq_pagamento_titulo;
CREATE TABLE kovra_fin.pagamento_titulo (
  sequencial_pagamento       numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar    numeric(10) NOT NULL,
  sequencial_movimento       numeric(10),
  data_pagamento             oracle.date NOT NULL,
  codigo_tipo_baixa          numeric(5),
  codigo_indice              numeric(5),
  valor                      numeric(15,2) NOT NULL,
  valor_nacional             numeric(15,2),
  juros                      numeric(15,2) DEFAULT 0,
  desconto                   numeric(15,2) DEFAULT 0,
  usuario                    varchar(30),
  -- Settlement history: a settlement's charges and discounts, gross amount, quotation, note and
  -- modality; settlements by invoice (and those waiting for approval), a goods return's note
  -- that paid one, and reversals with the movement they reversed and the one they made.
  moeda_pagamento            numeric(5) GENERATED ALWAYS AS (codigo_indice) STORED,
  acrescimo1                 numeric(15,2) DEFAULT 0,
  acrescimo2                 numeric(15,2) DEFAULT 0,
  desconto1                  numeric(15,2) DEFAULT 0,
  desconto2                  numeric(15,2) DEFAULT 0,
  valor_bruto                numeric(15,2),
  valor_cotacao              numeric(15,6) DEFAULT 0,
  observacao                 varchar(500),
  data_criacao               oracle.date DEFAULT oracle.sysdate(),
  id_titulo_pagar_modalidade numeric(10)
);
CREATE INDEX pagamento_titulo_titulo ON kovra_fin.pagamento_titulo (sequencial_titulo_pagar);
