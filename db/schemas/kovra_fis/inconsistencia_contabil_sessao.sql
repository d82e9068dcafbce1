-- Inconsistencies of a failed online accounting posting. The accounting routines note
-- each one with PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA (pending), GRAVA_
-- INCONSISTENCIA makes the pending ones readable in INCONSISTENCIA_CONTABILIZACAO, and
-- ZERA_INCONSISTENCIA forgets the pending ones. Both stages are private to the session,
-- as Oracle's temporary table and package memory are: one clerk's failure never shows up
-- on, or is emptied by, another clerk's screen.
CREATE TABLE kovra_fis.inconsistencia_contabil_sessao (
  sessao         text DEFAULT kovra.sessao_atual() NOT NULL,
  gravada        numeric(1) DEFAULT 0 NOT NULL,   -- 0 pending, 1 recorded
  codigo_empresa numeric(6),
  data           oracle.date,
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
CREATE INDEX inconsistencia_contabil_sessao_gravada ON kovra_fis.inconsistencia_contabil_sessao (sessao, gravada);
