CREATE SEQUENCE kovra_mat.sq_nota_entrada_custo;
CREATE TABLE kovra_mat.nota_entrada_custo (
  id_nota_entrada_custo   numeric(10) PRIMARY KEY,
  sequencial_nota_entrada numeric(10) NOT NULL,
  codigo_empenho          numeric(10),
  codigo_objeto_custo     numeric(10),
  valor                   numeric(15,2),
  origem                  varchar(1),
  -- Where an incoming invoice's value goes: the account a distribution row posts to, the notes
  -- on the assets the invoice's items worked on, and the commission and freight closings a note
  -- settles (a closing's kind, its calculation and whether its species pays it by a title of
  -- its own).
  codigo_conta_contabil   numeric(10)
);
CREATE INDEX nota_entrada_custo_nota ON kovra_mat.nota_entrada_custo (sequencial_nota_entrada);
