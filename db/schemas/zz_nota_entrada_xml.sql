-- The documents the tax authority lists as issued to a company (its distribution, or a file
-- the clerk loaded by hand), and the recipient's manifest events sent for their keys.
ALTER TABLE kovra_fis.mde_consultaretorno
  ALTER COLUMN situacao_nfe TYPE varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_empresa             numeric(6),
  ADD COLUMN IF NOT EXISTS serie                      varchar(3),
  ADD COLUMN IF NOT EXISTS nnf                        numeric(9),
  ADD COLUMN IF NOT EXISTS handle                     numeric(12),
  ADD COLUMN IF NOT EXISTS nsu                        numeric(15),
  ADD COLUMN IF NOT EXISTS cnpj_emitente              varchar(18),
  ADD COLUMN IF NOT EXISTS nome_emitente              varchar(100),
  ADD COLUMN IF NOT EXISTS valor_total                numeric(15, 2),
  ADD COLUMN IF NOT EXISTS dhemi                      timestamp,
  ADD COLUMN IF NOT EXISTS xml_download               varchar(1) DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS origem_xml                 varchar(1) DEFAULT 'A',  -- A distribution, M loaded by hand
  ADD COLUMN IF NOT EXISTS cienciaoperacao_confirmada varchar(1) DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS ignorar_importacao         numeric(1) DEFAULT 0;
-- One list row per company and key: a note addressed to two companies of the group is listed
-- for each.
ALTER TABLE kovra_fis.mde_consultaretorno DROP CONSTRAINT IF EXISTS mde_consultaretorno_chave_key;
CREATE UNIQUE INDEX IF NOT EXISTS mde_consultaretorno_empresa_chave
  ON kovra_fis.mde_consultaretorno (codigo_empresa, chave);
CREATE INDEX IF NOT EXISTS mde_consultaretorno_chave ON kovra_fis.mde_consultaretorno (chave);
CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_mdeconsultaretorno;

CREATE SEQUENCE IF NOT EXISTS kovra_nfe.sq_historico_manifesto;
ALTER TABLE kovra_nfe.historico_manifesto
  ALTER COLUMN id_historico_manifesto SET DEFAULT nextval('kovra_nfe.sq_historico_manifesto'),
  ALTER COLUMN codigo_evento TYPE varchar(2),
  ADD COLUMN IF NOT EXISTS justificativa      varchar(255),
  ADD COLUMN IF NOT EXISTS usuario            varchar(30),
  ADD COLUMN IF NOT EXISTS webservice_retorno text;
ALTER SEQUENCE kovra_nfe.sq_historico_manifesto OWNED BY kovra_nfe.historico_manifesto.id_historico_manifesto;
-- What a manual load or a download leaves on the list row.
ALTER TABLE kovra_fis.mde_consultaretorno
  ADD COLUMN IF NOT EXISTS xml_exportado          varchar(1) DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS data_hora_criacao      timestamp,
  ADD COLUMN IF NOT EXISTS webservice_retorno     text,
  ADD COLUMN IF NOT EXISTS chave_importadamanual  varchar(1) DEFAULT 'N';

-- The whole XML of a listed document; one per key, whoever stores it first.
ALTER TABLE kovra_fis.mde_xmlnfe RENAME COLUMN id_mde_xmlnfe TO id_xmlnfe;
ALTER TABLE kovra_fis.mde_xmlnfe
  ADD COLUMN IF NOT EXISTS id_mdeconsultaretorno numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_consulta         varchar(5);
DROP INDEX IF EXISTS kovra_fis.mde_xmlnfe_chave;
CREATE UNIQUE INDEX IF NOT EXISTS mde_xmlnfe_chave ON kovra_fis.mde_xmlnfe (chave);
CREATE SEQUENCE IF NOT EXISTS kovra_fis.sq_xmlnfe;
-- Whether the header checks a typed NF-e key against the notes the company received.
ALTER TABLE kovra_mat.nota_entrada_parametros
  ADD COLUMN IF NOT EXISTS consulta_chave_acesso_sefaz numeric(1);
-- The company's fiscal archive folder, where the suppliers' XML files are exported.
ALTER TABLE kovra_fis.parametro_livros ADD COLUMN IF NOT EXISTS caminho_base varchar(260);

-- The CT-e the transport-management integration brought back for the company's loads, and its
-- complementary CT-e; the freight side writes them, the incoming invoices write only the log.
ALTER TABLE kovra_ven.item_multicte
  ADD COLUMN IF NOT EXISTS sequencial_romaneio        numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pedido          numeric(10),
  ADD COLUMN IF NOT EXISTS integrado                  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS protocolo_integracao       numeric(12),
  ADD COLUMN IF NOT EXISTS protocolo_integracao_carga numeric(12),
  ADD COLUMN IF NOT EXISTS token_nf                   varchar(100),
  ADD COLUMN IF NOT EXISTS cte_numero                 numeric(9),
  ADD COLUMN IF NOT EXISTS cte_serie                  varchar(3),
  ADD COLUMN IF NOT EXISTS cte_data_emissao           timestamp,
  ADD COLUMN IF NOT EXISTS cte_situacao               varchar(1),
  ADD COLUMN IF NOT EXISTS cte_xml                    text,
  ADD COLUMN IF NOT EXISTS cte_pdf                    bytea,
  ADD COLUMN IF NOT EXISTS cte_log_erros              text,
  ADD COLUMN IF NOT EXISTS cte_finalizado             numeric(1) DEFAULT 0;
CREATE INDEX IF NOT EXISTS item_multicte_protocolo ON kovra_ven.item_multicte (protocolo_integracao);
CREATE TABLE IF NOT EXISTS kovra_ven.multicte_complementar (
  id_multicte_complementar numeric(10) PRIMARY KEY,
  integrado                numeric(1) DEFAULT 0,
  protocolo_integracao     numeric(12),
  cte_numero               numeric(9),
  cte_serie                varchar(3),
  cte_chave_acesso         varchar(44) NOT NULL,
  cte_data_emissao         timestamp,
  cte_situacao             varchar(1),
  cte_xml                  text,
  cte_log_erros            text,
  cte_finalizado           numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS multicte_complementar_chave ON kovra_ven.multicte_complementar (cte_chave_acesso);
CREATE INDEX IF NOT EXISTS multicte_complementar_protocolo ON kovra_ven.multicte_complementar (protocolo_integracao);
-- The entry categories of the imported CT-e, normal and complementary, and the accounting
-- account and cost object their freight goes to.
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS multicte_categoria      numeric(6),
  ADD COLUMN IF NOT EXISTS multicte_comp_categoria numeric(6),
  ADD COLUMN IF NOT EXISTS multicte_conta_contabil numeric(10),
  ADD COLUMN IF NOT EXISTS multicte_objeto_custo   numeric(10);
