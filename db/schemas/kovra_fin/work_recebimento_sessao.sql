-- The rows of a settlement being staged (WORK_RECEBIMENTO): Oracle keeps them in a table of
-- the user's own schema; here they are the session's own, as KOVRA.CLAUSULA_IN, so two
-- sessions of one user never see each other's, and no statement of the screen is DDL.
CREATE TABLE kovra_fin.work_recebimento_sessao (
  sessao                        text DEFAULT kovra.sessao_atual() NOT NULL,
  sequencial_movimento_bancario numeric,
  sequencial_cheque_pre         numeric,
  sequencial_titulo_receber     numeric,
  conta_acrescimo1              numeric,
  codigo_tipo_baixa             numeric(5),
  valor_bruto                   numeric(12,2),
  valor_liquido                 numeric(12,2),
  acrescimo1                    numeric(8,2),
  acrescimo2                    numeric(8,2),
  desconto1                     numeric(8,2),
  desconto2                     numeric(8,2),
  data                          oracle.date,
  conta_acrescimo2              numeric,
  conta_desconto1               numeric,
  conta_desconto2               numeric,
  observacao                    varchar(512)
);
CREATE INDEX work_recebimento_sessao_i ON kovra_fin.work_recebimento_sessao (sessao);
