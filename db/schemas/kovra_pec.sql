-- KOVRA_PEC: cattle, weighings.

CREATE TABLE kovra_pec.categoria_pesagem (
  id_categoria_pesagem numeric(5) PRIMARY KEY,
  descricao            varchar(60),
  confere_faturamento  numeric(1) DEFAULT 0   -- 1: offered at the expedition closing
);

-- Truck weighings.
CREATE TABLE kovra_pec.pesagem (
  id_pesagem           numeric(10) PRIMARY KEY,
  codigo_empresa       numeric(6),
  id_categoria_pesagem numeric(5) REFERENCES kovra_pec.categoria_pesagem,
  data_criacao         oracle.date,
  placa                varchar(8),
  tara                 numeric(15,3),
  peso_bruto           numeric(15,3),
  cancelado            numeric(1) DEFAULT 0
);

-- Boning weighings of a production order.
CREATE TABLE kovra_pec.pesagem_desossa (
  id_pesagem_desossa numeric(12) PRIMARY KEY,
  id_ordem_producao  numeric(10) NOT NULL,
  id_lote_entrada    numeric(12),
  data_pesagem       oracle.date,
  peso               numeric(15,3)
);
CREATE INDEX pesagem_desossa_ordem ON kovra_pec.pesagem_desossa (id_ordem_producao);
