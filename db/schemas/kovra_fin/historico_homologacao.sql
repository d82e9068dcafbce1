CREATE SEQUENCE kovra_fin.sq_historico_homologacao;
CREATE TABLE kovra_fin.historico_homologacao (
  id_historico_homologacao  numeric(10) PRIMARY KEY,
  sequencial_conta_corrente numeric(10),
  id_especie_cobranca       numeric(5),
  tipo                      varchar(1),   -- 'B' bank slip
  sequencial_titulo_receber numeric(10),
  usuario                   varchar(30),
  data                      oracle.date
);
