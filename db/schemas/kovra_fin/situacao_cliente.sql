CREATE TABLE kovra_fin.situacao_cliente (
  id_situacao_cliente numeric(5) PRIMARY KEY,
  descricao           varchar(60)
);
