CREATE SEQUENCE kovra_mat.sq_item_entrada_processo;
CREATE TABLE kovra_mat.item_entrada_processo (
  id_item_entrada_processo    numeric(12) PRIMARY KEY,
  sequencial_item_entrada     numeric(10) NOT NULL,
  tipo                        varchar(1) NOT NULL CHECK (tipo IN ('P', 'A')),
  id_reinf_processo_suspensao numeric(10) REFERENCES kovra_fis.reinf_processo_suspensao(id_reinf_processo_suspensao),
  valor                       numeric(15,2)
);
CREATE INDEX item_entrada_processo_item ON kovra_mat.item_entrada_processo (sequencial_item_entrada);
