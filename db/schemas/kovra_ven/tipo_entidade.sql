-- What an entity is to the company (stock farmer, producer, ...), by type code.
CREATE TABLE kovra_ven.tipo_entidade (
  id_tipo_entidade numeric(5) PRIMARY KEY,
  codigo           numeric(5),
  descricao        varchar(60)
);
