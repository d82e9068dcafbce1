CREATE TABLE kovra_ven.produto_ean (
  id_produto_ean     numeric(10) PRIMARY KEY,
  codigo_empresa     numeric(6),
  sequencial_produto numeric(10),
  natureza           varchar(1),   -- 'P' product, 'M' material
  codigo_ean         varchar(20),
  padrao             varchar(4)
);
