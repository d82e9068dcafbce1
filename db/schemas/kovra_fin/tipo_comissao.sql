-- The representative's commission type: composition 'R' makes its orders zirevevi.
CREATE TABLE kovra_fin.tipo_comissao (
  tipo_comissao numeric(3) PRIMARY KEY,
  descricao     varchar(60),
  composicao    varchar(1)
);
