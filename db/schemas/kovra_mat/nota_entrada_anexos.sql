CREATE SEQUENCE kovra_mat.sq_nota_entrada_anexos;
CREATE TABLE kovra_mat.nota_entrada_anexos (
  id_nota_entrada_anexos  numeric(10) PRIMARY KEY,
  sequencial_nota_entrada numeric(10),
  sequencial_titulo_pagar numeric(10),
  tipo                    varchar(1),
  nome_arquivo            varchar(255),
  data_inclusao           oracle.date,
  descricao               varchar(250),
  arquivo                 bytea
);
