CREATE TABLE kovra_fis.mde_consultaretorno (
  id_mdeconsultaretorno      numeric(10) PRIMARY KEY,
  chave                      varchar(44) NOT NULL,
  situacao_nfe               varchar(20),
  tipo_consulta              varchar(5),
  arquivo_xml_invalido       numeric(1) DEFAULT 0,
  -- The documents the tax authority lists as issued to a company (its distribution, or a file
  -- the clerk loaded by hand), and the recipient's manifest events sent for their keys.
  codigo_empresa             numeric(6),
  serie                      varchar(3),
  nnf                        numeric(9),
  handle                     numeric(12),
  nsu                        numeric(15),
  cnpj_emitente              varchar(18),
  nome_emitente              varchar(100),
  valor_total                numeric(15,2),
  dhemi                      timestamp,
  xml_download               varchar(1) DEFAULT 'N',
  origem_xml                 varchar(1) DEFAULT 'A',   -- A distribution, M loaded by hand
  cienciaoperacao_confirmada varchar(1) DEFAULT 'N',
  ignorar_importacao         numeric(1) DEFAULT 0,
  xml_exportado              varchar(1) DEFAULT 'N',   -- What a manual load or a download leaves on the list row.
  data_hora_criacao          timestamp,
  webservice_retorno         text,
  chave_importadamanual      varchar(1) DEFAULT 'N'
);
CREATE INDEX mde_consultaretorno_chave ON kovra_fis.mde_consultaretorno (chave);
CREATE UNIQUE INDEX mde_consultaretorno_empresa_chave ON kovra_fis.mde_consultaretorno (codigo_empresa, chave);
