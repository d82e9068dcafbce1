CREATE SEQUENCE kovra_fis.sq_reinf_processo_suspensao;
CREATE TABLE kovra_fis.reinf_processo_suspensao (
  id_reinf_processo_suspensao numeric(10) PRIMARY KEY,
  id_reinf_processo           numeric(10) NOT NULL REFERENCES kovra_fis.reinf_processo(id_reinf_processo),
  codigo_suspensao            numeric(14),
  codigo_indicativo_suspensao varchar(2),
  data_decisao                oracle.date
);
