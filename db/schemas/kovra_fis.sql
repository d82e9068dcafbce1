-- KOVRA_FIS: fiscal data, companies, taxes.
CREATE TABLE kovra_fis.empresa (
  codigo_empresa   numeric(6) PRIMARY KEY,
  razao_social     varchar(100),
  nome_fantasia    varchar(60),
  cnpj             varchar(18),
  inscricao_estadual varchar(20),
  uf               varchar(2),
  ramo_atividade   varchar(10)
);
