CREATE TABLE kovra_pec.acerto_lote (
  id_acerto     numeric(10) NOT NULL REFERENCES kovra_pec.acerto(id_acerto),
  id_lote_abate numeric(10) NOT NULL REFERENCES kovra_pec.lote_abate(id_lote_abate)
);
