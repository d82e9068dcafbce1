CREATE TABLE kovra_mat.arquivo_texto_nfe_entrada (
  sequencial_nota_entrada numeric(10) PRIMARY KEY,
  nfe                     text,
  data_criacao            oracle.date,
  usuario_criacao         varchar(30)
);
