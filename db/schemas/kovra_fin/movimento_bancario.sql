CREATE SEQUENCE kovra_fin.sq_movimento_bancario;
CREATE TABLE kovra_fin.movimento_bancario (
  sequencial_movimento          numeric(10) PRIMARY KEY,
  sequencial_conta_corrente     numeric(10),
  data                          oracle.date,
  documento                     varchar(20),
  especie                       varchar(5),
  sequencial_movimento_bancario numeric(10),
  sequencial_cobranca           numeric(10),
  codigo_objeto_custo           numeric(10),
  codigo_empenho                varchar(20),
  codigo_historico              numeric(5),
  codigo_especie_movimento      numeric(5),
  complemento                   varchar(100),
  nominal                       varchar(100),
  valor                         numeric(15,2),
  data_conciliacao              oracle.date,
  origem                        varchar(1),
  usuario_estorno               varchar(30),
  justificativa_estorno         varchar(500),
  data_estorno                  oracle.date,
  codigo_empresa                numeric(6),
  sequencial_agencia            numeric(10),
  situacao                      varchar(1)
);
CREATE UNIQUE INDEX movimento_bancario_sequencial ON kovra_fin.movimento_bancario (sequencial_movimento_bancario);
