-- Fleet.
CREATE TABLE kovra_fro.tipo_frota (
  id_tipo_frota               numeric(6) PRIMARY KEY,
  descricao                   varchar(60),
  peso_maximo_frota_balancao  numeric(15,3),
  peso_minimo_frota_balancao  numeric(15,3),
  capacidade_kg               numeric(15,3),
  -- The fleet type's vehicle-model code at the transport-management service.
  codigo_integracao_multi_cte varchar(30),
  id_integracao_ravex         varchar(30),
  capacidade_m3               numeric(12,3)
);
