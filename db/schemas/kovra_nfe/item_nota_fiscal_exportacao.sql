-- Export of an item: direct (drawback and export register), or indirect through the
-- exporter's note.
CREATE TABLE kovra_nfe.item_nota_fiscal_exportacao (
  id_item_nota_fiscal numeric(12) NOT NULL REFERENCES kovra_nfe.item_nota_fiscal(id_item_nota_fiscal) ON DELETE CASCADE,
  indireta            numeric(1) DEFAULT 0,
  numero_drawnback    varchar(20),
  registro_exportacao varchar(12),
  chave_nfe           varchar(44),
  quantidade          numeric(15,4)
);
