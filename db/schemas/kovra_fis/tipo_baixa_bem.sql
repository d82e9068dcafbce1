-- The write-off of the assets an item moves and where they go: the write-off types ('T' a
-- transfer), the locations with their cost objects, and what the item keeps of both.
CREATE TABLE kovra_fis.tipo_baixa_bem (
  id_tipo_baixa_bem numeric(10) PRIMARY KEY,
  descricao         varchar(100),
  classificacao     varchar(1)
);
