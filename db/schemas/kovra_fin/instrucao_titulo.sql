CREATE SEQUENCE kovra_fin.sq_instrucao_titulo;
CREATE TABLE kovra_fin.instrucao_titulo (
  sequencial_titulo_receber    numeric(10) NOT NULL,
  id_instrucao_cobranca        numeric(5) NOT NULL,
  complemento                  varchar(60),
  sequencial_instrucao_receber numeric(10),
  data                         oracle.date,
  data_criacao                 oracle.date,
  usuario                      numeric(10),
  usuario_criacao              varchar(30),
  observacao                   varchar(1024),
  situacao_aprovacao           varchar(1),
  id_boletim_ocorrencia_dev    numeric(10),
  sequencial_remessa           numeric(10),
  sequencial_retorno           numeric(10),
  -- A collection instruction typed by a user ('M') or written by the system ('A').
  origem                       varchar(1),
  -- An instruction recorded in batch: the current account of a species change, and the
  -- highest instruction code a company's clerks are offered.
  seq_conta_corrente           numeric(10)
);
