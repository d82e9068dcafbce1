CREATE SEQUENCE kovra_mat.sq_nota_entrada_invoice;
CREATE TABLE kovra_mat.nota_entrada_invoice (
  id_nota_entrada_invoice numeric(10) PRIMARY KEY,
  sequencial_nota_entrada numeric(10) NOT NULL,
  id_invoice              numeric(10) NOT NULL,
  valor                   numeric(15,2)
);
CREATE UNIQUE INDEX nota_entrada_invoice_unica ON kovra_mat.nota_entrada_invoice (sequencial_nota_entrada, id_invoice);
