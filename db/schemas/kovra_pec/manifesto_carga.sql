-- Cargo manifests of a bill and the notes each carries.
CREATE SEQUENCE kovra_pec.sq_manifesto_carga;
CREATE TABLE kovra_pec.manifesto_carga (
  id_manifesto_carga   numeric(10) PRIMARY KEY,
  numero_manifesto     numeric(10),
  data_emissao         oracle.date,
  situacao             varchar(1),
  usuario_emissao      varchar(30),
  usuario_cancelamento varchar(30),
  data_cancelamento    oracle.date,
  motivo_cancelamento  varchar(200),
  usuario_reemissao    varchar(30),
  observacao           varchar(200),
  id_frete_ctrc        numeric(10),
  codigo_empresa       numeric(6)
);
CREATE INDEX manifesto_carga_frete ON kovra_pec.manifesto_carga (id_frete_ctrc);
