CREATE TABLE kovra_fro.equipamento (
  codigo_equipamento     numeric(10) PRIMARY KEY,
  descricao              varchar(100),
  numero_placa           varchar(8),
  placa_carreta          varchar(8),
  uf_placa               varchar(2),
  capacidade_carga       numeric(15,3),
  ativo_inativo          varchar(1) DEFAULT 'A',
  id_tipo_frota          numeric(6),
  id_integracao_trafegus numeric(15),
  tipo_rodado            varchar(2),
  id_bem                 numeric(10),   -- fleet: equipment as assets, the company's fuel family, service orders
  cidade_placa           varchar(60),
  rastreador             varchar(30),
  id_fabricante          numeric(10),
  id_tipo_comunicacao    numeric(3),
  condicao_equipamento   varchar(1),   -- 'P' own fleet, otherwise a third party's
  renavam                varchar(20),
  rntrc                  varchar(20),
  tipo_carroceria        varchar(2),
  codigo_marca           numeric(10),
  codigo_proprietario    numeric(10) REFERENCES kovra_fro.proprietario(codigo_proprietario),
  id_integracao_ravex    varchar(30),
  tara_kg                numeric(12,2)
);
