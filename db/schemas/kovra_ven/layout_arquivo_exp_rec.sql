-- Layouts: TIPO 'E' expedition, 'R' reception; FORMATO F fixed, P ';', I '|', T ',', J JSON, E spreadsheet text.
CREATE TABLE kovra_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec numeric(10) PRIMARY KEY,
  descricao                 varchar(100),
  tipo                      varchar(1),
  formato                   varchar(1),
  ativo                     numeric(1) DEFAULT 1,
  -- Non-zero: a layout of the expedition (the others are reception layouts).
  expedicao                 numeric(1) DEFAULT 1
);
