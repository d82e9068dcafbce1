CREATE SEQUENCE kovra_fin.sq_recebimento_titulo_cheque;
CREATE TABLE kovra_fin.recebimento_titulo_cheque (
  sequencial_recebimento_cheque numeric(10) DEFAULT nextval('kovra_fin.sq_recebimento_titulo_cheque'::regclass) PRIMARY KEY,
  sequencial_titulo_receber     numeric(10) NOT NULL,
  sequencial_cheque_pre         numeric(10),
  codigo_tipo_baixa             numeric(5),
  data                          oracle.date,
  numero_cheque                 numeric(10),
  codigo_banco                  numeric(4),
  agencia                       varchar(10),
  conta                         varchar(20),
  valor                         numeric(15,2),
  valor_liquido                 numeric(15,2),
  usuario                       varchar(30),
  id_recebimento_titulo_cheque  numeric(10),
  valor_bruto                   numeric(12,2),
  acrescimo1                    numeric(8,2),
  acrescimo2                    numeric(8,2),
  desconto1                     numeric(8,2),
  desconto2                     numeric(8,2),
  conta_acrescimo1              numeric(10),
  conta_acrescimo2              numeric(10),
  conta_desconto1               numeric(10),
  conta_desconto2               numeric(10)
);
CREATE INDEX recebimento_titulo_cheque_titulo ON kovra_fin.recebimento_titulo_cheque (sequencial_titulo_receber);
