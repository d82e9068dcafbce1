-- The received documents' XML as the distribution service stored it, which the manager
-- exports for the incoming-invoice screen, and the taxable unit of a note's item, which
-- decides how the DANFE prints it.
CREATE TABLE IF NOT EXISTS kovra_fis.mde_xmlnfe (
  id_mde_xmlnfe    numeric(10) PRIMARY KEY,
  chave            varchar(44),
  arquivo_xml      text,
  arquivo_zip_nome varchar(200)
);
CREATE INDEX IF NOT EXISTS mde_xmlnfe_chave ON kovra_fis.mde_xmlnfe (chave);
CREATE TABLE IF NOT EXISTS kovra_nfe.item_nota (
  id_item_nota   numeric(12) PRIMARY KEY,
  id_nota_fiscal numeric(10) NOT NULL
);
ALTER TABLE kovra_nfe.item_nota ADD COLUMN IF NOT EXISTS unidade_tributavel varchar(6);
