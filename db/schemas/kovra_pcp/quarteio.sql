CREATE TABLE kovra_pcp.quarteio (
  id_quarteio       numeric(10) PRIMARY KEY,
  id_registro_abate numeric(10),
  banda             numeric(1)
);
