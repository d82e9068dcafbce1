CREATE TABLE kovra_ger.recebimento_fatura_wf (
  id_recebimento_fatura_wf  numeric(10) PRIMARY KEY,
  sequencial_titulo_receber numeric(10) NOT NULL,
  codigo_tipo_baixa         numeric(5),
  situacao                  varchar(1),   -- P awaiting approval
  data                      oracle.date,
  valor                     numeric(15,2),
  valor_liquido             numeric(15,2),
  observacao                varchar(1000),
  usuario                   varchar(30)
);
