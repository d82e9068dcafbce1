CREATE TABLE kovra_mat.nota_entrada_ocorrencia (
  id_nota_entrada_ocorrencia numeric(10) PRIMARY KEY,
  situacao                   varchar(1) DEFAULT 'P'   -- P pending, A awaiting approval, R resolved
);
