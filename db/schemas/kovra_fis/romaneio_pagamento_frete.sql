CREATE SEQUENCE kovra_fis.sq_romaneio_pagamento_frete START WITH 21600;
CREATE TABLE kovra_fis.romaneio_pagamento_frete (
  id_romaneio_pagamento_frete    numeric(10) PRIMARY KEY,
  sequencial_romaneio            numeric(10) NOT NULL,
  id_responsavel_pagamento       numeric(10),
  tipo_pagamento                 numeric(1),
  valor_total_frete              numeric(15,2),
  cnpj_epef                      varchar(18),
  codigo_banco                   numeric(4),
  agencia                        varchar(10),
  digito_agencia                 varchar(2),
  chave_pix                      varchar(60),
  valor_contrato                 numeric(15,2) DEFAULT 0 NOT NULL,
  valor_adiantamento             numeric(15,2) DEFAULT 0 NOT NULL,
  transporte_alto_desempenho     numeric(1) DEFAULT 0 NOT NULL,
  permite_antecipar_adiantamento numeric(1) DEFAULT 0 NOT NULL,
  antecipacao_parcela            numeric(1) DEFAULT 0 NOT NULL
);
CREATE INDEX romaneio_pagamento_frete_romaneio ON kovra_fis.romaneio_pagamento_frete (sequencial_romaneio);
