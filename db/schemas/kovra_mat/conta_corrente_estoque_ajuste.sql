CREATE TABLE kovra_mat.conta_corrente_estoque_ajuste (
  id_conta_corrente_estoque_ajuste numeric(12) PRIMARY KEY,
  sequencial_nota_entrada          numeric(10) NOT NULL,
  codigo_material                  numeric(10) NOT NULL,
  quantidade                       numeric(15,4),
  -- 'E' entry, 'S' exit; the invoice item whose composition was adjusted
  operacao                         varchar(1),
  sequencial_item_entrada          numeric(10)
);
