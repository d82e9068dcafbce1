-- One row per inconsistency the closing check found, the two values it compared.
CREATE SEQUENCE kovra_mat.sq_nota_saida_divergencia;
CREATE TABLE kovra_mat.nota_saida_divergencia (
  id_nota_saida_divergencia numeric(10) PRIMARY KEY,
  sequencial_nota_saida     numeric(10) NOT NULL,
  descricao                 varchar(2000),
  valor_a                   varchar(100),
  valor_b                   varchar(100)
);
CREATE INDEX nota_saida_divergencia_nota ON kovra_mat.nota_saida_divergencia (sequencial_nota_saida);
