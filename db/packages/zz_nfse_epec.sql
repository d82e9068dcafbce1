-- PKG_ITEM_NOTA.GERAR_ITEM_NFE: regenerates the electronic data of one item of a note;
-- the stand-in counts the regenerations so that they can be seen.
CREATE TABLE IF NOT EXISTS kovra_nfe.item_nfe_gerado (
  sequencial_item numeric(10) NOT NULL,
  origem          varchar(3)  NOT NULL,
  vezes           numeric(5)  NOT NULL DEFAULT 1,
  PRIMARY KEY (sequencial_item, origem)
);
CREATE OR REPLACE FUNCTION kovra_nfe."pkg_item_nota.gerar_item_nfe"(p_sequencial_item numeric, p_origem varchar, p_gera numeric)
RETURNS void LANGUAGE sql AS $$
  INSERT INTO kovra_nfe.item_nfe_gerado (sequencial_item, origem) VALUES (p_sequencial_item, p_origem)
  ON CONFLICT (sequencial_item, origem) DO UPDATE SET vezes = kovra_nfe.item_nfe_gerado.vezes + 1
$$;
