-- The entity types a database user may pick from in the entity lookups.
CREATE TABLE kovra_ven.setup_entidade (
  id_setup_entidade numeric(10) PRIMARY KEY,
  username          varchar(30) NOT NULL
);
