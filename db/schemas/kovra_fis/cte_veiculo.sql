CREATE TABLE kovra_fis.cte_veiculo (
  id_cte_veiculo           numeric(10) PRIMARY KEY,
  id_cte                   numeric(10) NOT NULL REFERENCES kovra_fis.cte(id_cte) ON DELETE CASCADE,
  placa                    varchar(8),
  tipo_rodado              varchar(2),   -- missing or '00': the towing unit
  -- owner_tipo F (person) or J (company); tipo_propriedade_veiculo P own, T third party's.
  codigo_equipamento       varchar(10),
  renavam                  varchar(11),
  tara                     numeric(6),
  capacidade_kg            numeric(10),
  capacidade_m3            numeric(3),
  tipo_propriedade_veiculo varchar(1),
  tipo_carroceria          varchar(2),
  uf                       varchar(2),
  proprietario_tipo        varchar(1),
  proprietario_cpf_cnpj    varchar(18),
  proprietario_rntrc       varchar(8),
  proprietario_nome        varchar(60),
  proprietario_ie          varchar(20),
  proprietario_uf          varchar(2)
);
