-- industrial maintenance: objects as assets, service orders
CREATE TABLE kovra_man.objeto_industria (
  id_objeto_industria numeric(10) PRIMARY KEY,
  id_bem              numeric(10) NOT NULL,
  descricao           varchar(100)
);
