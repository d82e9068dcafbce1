CREATE SEQUENCE kovra_fin.sq_recebimento_titulo;
CREATE TABLE kovra_fin.recebimento_titulo (
  sequencial_recebimento        numeric(10) DEFAULT nextval('kovra_fin.sq_recebimento_titulo'::regclass) PRIMARY KEY,
  sequencial_titulo_receber     numeric(10) NOT NULL,
  sequencial_movimento          numeric(10),
  codigo_tipo_baixa             numeric(5),
  data                          oracle.date,
  codigo_indice                 numeric(5),
  valor                         numeric(15,2),
  juros                         numeric(15,2),
  despesas                      numeric(15,2),
  desconto                      numeric(15,2),
  abatimento                    numeric(15,2),
  valor_liquido                 numeric(15,2),
  valor_cotacao                 numeric(15,6),
  usuario                       varchar(30),
  data_criacao                  oracle.date,
  sequencial_movimento_bancario numeric(10),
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
CREATE INDEX recebimento_titulo_titulo ON kovra_fin.recebimento_titulo (sequencial_titulo_receber);
