CREATE SEQUENCE kovra_mat.sq_nota_entrada_compensacao;
CREATE TABLE kovra_mat.nota_entrada_compensacao (
  sequencial_nota_entrada     numeric(10) NOT NULL,
  sequencial_titulo_receber   numeric(10) NOT NULL,
  valor_compensado            numeric(15,2),
  id_nota_entrada_compensacao numeric(10) DEFAULT nextval('kovra_mat.sq_nota_entrada_compensacao'::regclass) PRIMARY KEY,
  sequencial_titulo_pagar     numeric(10),
  id_transacao_liquidacao     numeric(10)
);
CREATE INDEX nota_entrada_compensacao_nota ON kovra_mat.nota_entrada_compensacao (sequencial_nota_entrada);
