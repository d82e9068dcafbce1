CREATE SEQUENCE kovra_mat.sq_historico_nota_equipamento;
CREATE TABLE kovra_mat.historico_nota_equipamento (
  id_historico_nota_equipamento numeric(10) PRIMARY KEY,
  sequencial_nota_entrada       numeric(10) NOT NULL,
  id_bem                        numeric(10) NOT NULL,
  observacoes                   varchar(512)
);
