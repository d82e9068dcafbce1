-- Truck weighings.
CREATE TABLE kovra_pec.pesagem (
  id_pesagem           numeric(10) PRIMARY KEY,
  codigo_empresa       numeric(6),
  id_categoria_pesagem numeric(5) REFERENCES kovra_pec.categoria_pesagem(id_categoria_pesagem),
  data_criacao         oracle.date,
  placa                varchar(8),
  tara                 numeric(15,3),
  peso_bruto           numeric(15,3),
  cancelado            numeric(1) DEFAULT 0,
  peso_liquido         numeric(15,3),
  codigo_veiculo       numeric(10),
  data_tara            oracle.date,
  uf_placa             varchar(2),   -- The weighing search lists the plate's state and the scale clerk's note.
  observacao           varchar(200)
);
