CREATE SEQUENCE kovra_fin.sq_limite_solicitacao;
CREATE TABLE kovra_fin.limite_solicitacao (
  id_limite_solicitacao       numeric(10) PRIMARY KEY,
  codigo_cliente              numeric(10) NOT NULL,
  data                        timestamp,
  usuario                     varchar(30),
  valor_solicitado            numeric(15,2),
  motivo                      varchar(128),
  situacao                    varchar(1) DEFAULT 'P',   -- P pending, E in evaluation, A approved, C refused
  data_situacao               timestamp,
  origem                      varchar(2),   -- MA, TE, EN, ES, PD, PW, FC
  valor_anterior              numeric(15,2),
  valor_recomendado           numeric(15,2),
  valor_aprovado              numeric(15,2),
  situacao_aprovada           numeric(10),
  sequencial_situacao_cliente numeric(10),
  observacao                  varchar(4000),
  data_aprovacao              timestamp,
  usuario_aprovacao           varchar(30)
);
CREATE INDEX limite_solicitacao_data ON kovra_fin.limite_solicitacao (data);
