CREATE SEQUENCE kovra_mat.sq_nota_saida_desconto START WITH 1000;
CREATE TABLE kovra_mat.nota_saida_desconto (
  id_nota_saida_desconto numeric(10) PRIMARY KEY,
  sequencial_nota_saida  numeric(10) NOT NULL,
  valor                  numeric(15,2),
  -- What the item rows of the continuous-form notes read beyond the invoiced-notes browser:
  -- the percentage of a note's discount, the order's delivery place by name and the company's
  -- observation for notes with one.
  percentual             numeric(7,4),
  tipo                   varchar(2)
);
CREATE INDEX nota_saida_desconto_nota ON kovra_mat.nota_saida_desconto (sequencial_nota_saida);
