-- What PKG_ITEM_NOTA.GERAR_ITEM_NFE regenerated, counted so that it can be seen.
CREATE TABLE kovra_nfe.item_nfe_gerado (
  sequencial_item numeric(10) NOT NULL,
  origem          varchar(3) NOT NULL,
  vezes           numeric(5) DEFAULT 1 NOT NULL,
  CONSTRAINT item_nfe_gerado_pkey PRIMARY KEY (sequencial_item, origem)
);
