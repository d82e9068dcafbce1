CREATE SEQUENCE kovra_mat.sq_frete_nota_entrada;
CREATE TABLE kovra_mat.frete_nota_entrada (
  sequencial_nota_frete         numeric(10) NOT NULL,
  sequencial_nota_entrada       numeric(10),
  valor_frete                   numeric(15,2),
  sequencial_frete_nota_entrada numeric(10) PRIMARY KEY
);
