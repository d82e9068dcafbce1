-- Boning weighings of a production order.
CREATE TABLE kovra_pec.pesagem_desossa (
  id_pesagem_desossa numeric(12) PRIMARY KEY,
  id_ordem_producao  numeric(10) NOT NULL,
  id_lote_entrada    numeric(12),
  data_pesagem       oracle.date,
  peso               numeric(15,3),
  id_registro_abate  numeric(10)
);
CREATE INDEX pesagem_desossa_ordem ON kovra_pec.pesagem_desossa (id_ordem_producao);
