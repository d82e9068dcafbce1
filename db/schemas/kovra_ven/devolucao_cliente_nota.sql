CREATE SEQUENCE kovra_ven.sq_devolucao_cliente_nota START WITH 1000;
CREATE TABLE kovra_ven.devolucao_cliente_nota (
  id_devolucao_cliente_nota numeric(10) PRIMARY KEY,
  id_devolucao_cliente      numeric(10) NOT NULL REFERENCES kovra_ven.devolucao_cliente(id_devolucao_cliente),
  sequencial_nota_saida     numeric(10) NOT NULL REFERENCES kovra_mat.nota_saida(sequencial_nota_saida)
);
CREATE INDEX devolucao_cliente_nota_devolucao ON kovra_ven.devolucao_cliente_nota (id_devolucao_cliente);
