-- KOVRA_FIS: fiscal data, companies, taxes.
CREATE TABLE kovra_fis.empresa (
  codigo_empresa   numeric(6) PRIMARY KEY,
  razao_social     varchar(100),
  nome_fantasia    varchar(60),
  cnpj             varchar(18),
  inscricao_estadual varchar(20),
  uf               varchar(2),
  ramo_atividade   varchar(10),
  logotipo         bytea          -- a bitmap
);

-- Inconsistencies of a failed online accounting posting. The accounting routines note
-- each one with PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA (pending), GRAVA_
-- INCONSISTENCIA makes the pending ones readable in INCONSISTENCIA_CONTABILIZACAO, and
-- ZERA_INCONSISTENCIA forgets the pending ones. Both stages are private to the session,
-- as Oracle's temporary table and package memory are: one clerk's failure never shows up
-- on, or is emptied by, another clerk's screen.
CREATE TABLE kovra_fis.inconsistencia_contabil_sessao (
  sessao         text NOT NULL DEFAULT kovra.sessao_atual(),
  gravada        numeric(1) NOT NULL DEFAULT 0,  -- 0 pending, 1 recorded
  codigo_empresa numeric(6),
  data           oracle.date,
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
CREATE INDEX inconsistencia_contabil_sessao_gravada ON kovra_fis.inconsistencia_contabil_sessao (sessao, gravada);
CREATE TRIGGER descarta_sessoes_encerradas BEFORE INSERT ON kovra_fis.inconsistencia_contabil_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION kovra.descarta_sessoes_encerradas();
CREATE VIEW kovra_fis.inconsistencia_contabilizacao AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM kovra_fis.inconsistencia_contabil_sessao
   WHERE sessao = kovra.sessao_atual() AND gravada = 1;

-- Tax situations (CST of ICMS: origin digit + two digits).
CREATE TABLE kovra_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3) PRIMARY KEY,
  descricao                  varchar(100),
  diferimento                numeric(1) DEFAULT 0,   -- 1: the item's ICMS deferral applies
  tributacao_monofasica      numeric(1) DEFAULT 0    -- 1: single-phase fuel taxation
);

-- Fiscal classifications (NCM).
CREATE TABLE kovra_fis.classificacao_fiscal (
  id_classificacao_fiscal numeric(10) PRIMARY KEY,
  codigo_ncm              varchar(10),
  descricao               varchar(200),
  unidade_tributavel      varchar(6)
);

-- Ad rem ICMS of single-phase fuels, by ANP product code and validity.
CREATE TABLE kovra_fis.combustiveis_trib_monofasic (
  id_combustivel     numeric(10) PRIMARY KEY,
  codigo_produto_anp varchar(9) NOT NULL,
  descricao          varchar(100),
  adrem_icms         numeric(15,4),   -- currency per taxable unit
  inicio_vigencia    oracle.date,
  fim_vigencia       oracle.date
);
CREATE INDEX combustiveis_trib_monofasic_anp ON kovra_fis.combustiveis_trib_monofasic (codigo_produto_anp);

-- Item types of the EFD (SPED) register 0200.
CREATE TABLE kovra_fis.tipo_item_efd (
  codigo_tipo_item_efd varchar(2) PRIMARY KEY,
  descricao            varchar(100)
);
