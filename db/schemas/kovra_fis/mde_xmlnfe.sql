-- The received documents' XML as the distribution service stored it, which the manager
-- exports for the incoming-invoice screen, and the taxable unit of a note's item, which
-- decides how the DANFE prints it.
CREATE TABLE kovra_fis.mde_xmlnfe (
  id_xmlnfe             numeric(10) PRIMARY KEY,
  chave                 varchar(44),
  arquivo_xml           text,
  arquivo_zip_nome      varchar(200),
  id_mdeconsultaretorno numeric(10),
  tipo_consulta         varchar(5)
);
CREATE UNIQUE INDEX mde_xmlnfe_chave ON kovra_fis.mde_xmlnfe (chave);
