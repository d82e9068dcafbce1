CREATE TABLE kovra_mat.arquivo_texto_nfe (
  sequencial_nota_saida numeric(10) PRIMARY KEY,
  nfe                   text,
  data_criacao          oracle.date,
  usuario_criacao       varchar(30)
);
