CREATE SEQUENCE kovra_fin.sq_historico_ocorrencia;
CREATE TABLE kovra_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  id_ocorrencia_pagar     numeric(5) NOT NULL,
  data                    oracle.date DEFAULT oracle.sysdate(),
  usuario                 varchar(30) DEFAULT upper((SESSION_USER)::text),
  complemento             varchar(100),
  observacao              varchar(1024),
  data_criacao            oracle.date DEFAULT oracle.sysdate(),
  sequencial_nota_entrada numeric(10),
  origem                  varchar(1),
  valor_anterior          varchar(100)
);
CREATE INDEX historico_ocorrencia_titulo ON kovra_fin.historico_ocorrencia (sequencial_titulo_pagar);
