CREATE SEQUENCE kovra_fis.sq_reinf_processo;
CREATE TABLE kovra_fis.reinf_processo (
  id_reinf_processo    numeric(10) PRIMARY KEY,
  numero_processo      varchar(21) NOT NULL,
  codigo_tipo_processo numeric(1) NOT NULL,   -- 1 administrative, 2 judicial
  inicio_validade      oracle.date,
  fim_validade         oracle.date,
  codigo_empresa       numeric(5) NOT NULL
);
