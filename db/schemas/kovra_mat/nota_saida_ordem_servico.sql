-- The containers a note ships under a third party's service order, and their types.
CREATE SEQUENCE kovra_mat.sq_nota_saida_ordem_servico;
CREATE TABLE kovra_mat.nota_saida_ordem_servico (
  id_nota_saida_ordem_servico numeric(12) PRIMARY KEY,
  sequencial_nota_saida       numeric(10) NOT NULL,
  numero_os                   varchar(30) NOT NULL,
  numero_container            varchar(30) NOT NULL,
  tipo_container              varchar(5) NOT NULL
);
CREATE INDEX nota_saida_ordem_servico_nota ON kovra_mat.nota_saida_ordem_servico (sequencial_nota_saida);
