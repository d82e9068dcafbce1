CREATE TABLE kovra_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate numeric(10) NOT NULL REFERENCES kovra_pcp.sigsif_apuracao_abate(id_sigsif_apuracao_abate),
  id_lote_abate            numeric(10) NOT NULL
);
