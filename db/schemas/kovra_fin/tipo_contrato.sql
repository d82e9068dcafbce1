CREATE TABLE kovra_fin.tipo_contrato (
  id_tipo_contrato      numeric(5) PRIMARY KEY,
  descricao             varchar(60),
  tipo                  varchar(2),
  codigo_fornecedor_tit numeric(10)
);
