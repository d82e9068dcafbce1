CREATE TABLE kovra_fin.agencia (
  sequencial_agencia numeric(10) PRIMARY KEY,
  codigo_banco       numeric(4) NOT NULL,
  numero_agencia     varchar(10),
  digito             varchar(2),
  nome               varchar(60),
  posto_agencia      varchar(10)
);
