CREATE TABLE kovra_ven.setor_entrega (
  id_setor_entrega     numeric(10) PRIMARY KEY,
  codigo_setor_entrega numeric(10) UNIQUE,
  descricao            varchar(60),
  distancia_km         numeric(15,2)
);
