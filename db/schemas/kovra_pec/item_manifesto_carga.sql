CREATE SEQUENCE kovra_pec.sq_item_manifesto_carga;
CREATE TABLE kovra_pec.item_manifesto_carga (
  id_item_manifesto_carga numeric(10) PRIMARY KEY,
  sequencial_nota_saida   numeric(10),
  valor_nota              numeric(15,2),
  id_manifesto_carga      numeric(10) NOT NULL REFERENCES kovra_pec.manifesto_carga(id_manifesto_carga) ON DELETE CASCADE
);
CREATE INDEX item_manifesto_carga_manifesto ON kovra_pec.item_manifesto_carga (id_manifesto_carga);
