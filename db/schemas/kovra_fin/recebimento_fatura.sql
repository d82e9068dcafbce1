CREATE SEQUENCE kovra_fin.sq_recebimento_fatura;
CREATE TABLE kovra_fin.recebimento_fatura (
  sequencial_recebimento_fatura numeric(10) DEFAULT nextval('kovra_fin.sq_recebimento_fatura'::regclass) PRIMARY KEY,
  sequencial_titulo_receber     numeric(10) NOT NULL,
  codigo_tipo_baixa             numeric(5),
  data                          oracle.date,
  data_pagamento                oracle.date,
  comprovante_retencao          varchar(30),
  numero_fatura                 varchar(30),
  valor                         numeric(15,2),
  valor_liquido                 numeric(15,2),
  valor_cotacao                 numeric(15,6),
  observacao                    varchar(1000),
  origem_lancamento             varchar(3),
  usuario                       varchar(30),
  valor_bruto                   numeric(12,2),
  acrescimo1                    numeric(8,2),
  acrescimo2                    numeric(8,2),
  desconto1                     numeric(8,2),
  desconto2                     numeric(8,2),
  conta_acrescimo1              numeric(10),
  conta_acrescimo2              numeric(10),
  conta_desconto1               numeric(10),
  conta_desconto2               numeric(10),
  -- The settlement that compensated a receivable against a note's title, as the finance area
  -- records it on the receipt.
  id_transacao_liquidacao       numeric(10)
);
CREATE INDEX recebimento_fatura_titulo ON kovra_fin.recebimento_fatura (sequencial_titulo_receber);
