-- Blocking history of a customer: the latest entry ('B' blocked, 'D' released) rules.
CREATE SEQUENCE kovra_fin.sq_historico_bloqueio_cliente START WITH 100000;
CREATE TABLE kovra_fin.historico_bloqueio_cliente (
  id_historico_bloqueio numeric(10) PRIMARY KEY,
  codigo_cliente        numeric(10) NOT NULL,
  data                  oracle.date,
  tipo                  varchar(1),
  motivo                varchar(200),
  usuario               varchar(30),
  tipo_motivo           numeric(3)   -- 7: not enabled at the tax authority
);
CREATE INDEX historico_bloqueio_cliente_cliente ON kovra_fin.historico_bloqueio_cliente (codigo_cliente);
