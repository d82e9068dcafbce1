-- Correction letters and the NF-e events of the fiscal-notes module.

-- One letter per note and event sequence; the numbers a refusal took (573) are kept so that
-- every session numbers past them.
ALTER TABLE kovra_nfe.nota_fiscal_cce
  ADD CONSTRAINT nota_fiscal_cce_sequencia UNIQUE (id_nota_fiscal, sequencial_evento);
CREATE TABLE IF NOT EXISTS kovra_nfe.nota_fiscal_cce_recusada (
  id_nota_fiscal     numeric(10) NOT NULL,
  sequencial_evento  numeric(3) NOT NULL,
  data               timestamp NOT NULL DEFAULT oracle.sysdate(),
  PRIMARY KEY (id_nota_fiscal, sequencial_evento)
);

-- The events known for a note, as the event query found them.
CREATE SEQUENCE IF NOT EXISTS kovra_nfe.sq_nota_fiscal_eventos;
CREATE TABLE IF NOT EXISTS kovra_nfe.nota_fiscal_eventos (
  id_nota_fiscal_eventos numeric(12) PRIMARY KEY,
  id_nota_fiscal         numeric(10) NOT NULL,
  handle_edoc            numeric(15),
  data_hora              timestamp,
  tipo                   varchar(60),
  protocolo              varchar(20),
  situacao               varchar(10),
  motivo                 varchar(255),
  xml                    bytea,
  CONSTRAINT nota_fiscal_eventos_handle UNIQUE (id_nota_fiscal, handle_edoc),
  CONSTRAINT nota_fiscal_eventos_protocolo UNIQUE (id_nota_fiscal, protocolo)
);

-- What the letter and event screens read of a note, its company and its state.
ALTER TABLE kovra_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS especie                       varchar(10),
  ADD COLUMN IF NOT EXISTS id_entidade_dest              numeric(10),
  ADD COLUMN IF NOT EXISTS data_saida_entrada            oracle.date,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric(10),
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS data_cancelamento             oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_cancelamento          varchar(30),
  ADD COLUMN IF NOT EXISTS data_autorizacao              oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_criacao               varchar(30),
  ADD COLUMN IF NOT EXISTS tipo_documento                numeric(1);
ALTER TABLE kovra_fis.empresa ADD COLUMN IF NOT EXISTS possui_conexao_segura_tls numeric(1) DEFAULT 0;
ALTER TABLE kovra_mat.estado
  ADD COLUMN IF NOT EXISTS codigo_orgao_sefaz numeric(2),
  ADD COLUMN IF NOT EXISTS fuso_horario       varchar(6);
-- The XML store of the document manager (the event query reads its events there).
ALTER TABLE kovra_nfe.parametros
  ADD COLUMN IF NOT EXISTS xml_usuario varchar(60),
  ADD COLUMN IF NOT EXISTS xml_host    varchar(100),
  ADD COLUMN IF NOT EXISTS xml_porta   varchar(6),
  ADD COLUMN IF NOT EXISTS xml_grupo   varchar(60),
  ADD COLUMN IF NOT EXISTS xml_senha   text,   -- kept encrypted (db/seguranca/segredos.sql)
  ADD COLUMN IF NOT EXISTS impressoras_edoc varchar(1000);
