CREATE TABLE kovra_fin.indice (
  codigo_indice numeric(5) PRIMARY KEY,
  descricao     varchar(60),
  valor_indice  numeric(15,6),   -- the index's factor
  cifra         varchar(5),
  mascara       varchar(30)
);
