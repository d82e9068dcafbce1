CREATE TABLE kovra_ger.pagamento_fatura_wf (
  id_pagamento_fatura       numeric(10) NOT NULL,
  sequencial_titulo_pagar   numeric(10) NOT NULL,
  sequencial_especie_titulo numeric(5),
  numero_titulo             varchar(30),
  data                      oracle.date NOT NULL,
  codigo_tipo_baixa         numeric(5),
  valor_bruto               numeric(15,2),
  valor_liquido             numeric(15,2) NOT NULL,
  acrescimo1                numeric(15,2) DEFAULT 0,
  acrescimo2                numeric(15,2) DEFAULT 0,
  desconto1                 numeric(15,2) DEFAULT 0,
  desconto2                 numeric(15,2) DEFAULT 0,
  origem_lancamento         varchar(3),
  observacao                varchar(500),
  usuario                   varchar(30),
  data_criacao              oracle.date DEFAULT oracle.sysdate(),
  situacao                  varchar(1) DEFAULT 'P'
);
