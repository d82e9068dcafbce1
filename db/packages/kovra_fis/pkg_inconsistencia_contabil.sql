-- Stand-in of KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL: the inconsistencies of the session's
-- failed online accounting posting (see KOVRA_FIS.INCONSISTENCIA_CONTABIL_SESSAO).
-- The posting routines note each inconsistency in work that they commit before raising
-- their CTB_ONLINE error, since the failing statement's own work is rolled back.
CREATE OR REPLACE FUNCTION kovra_fis."pkg_inconsistencia_contabil.adiciona_inconsistencia"(
    p_codigo_empresa numeric, p_data oracle.date, p_chave varchar, p_especie varchar,
    p_documento varchar, p_descricao_erro varchar) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO kovra_fis.inconsistencia_contabil_sessao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES (p_codigo_empresa, p_data, p_chave, p_especie, p_documento, p_descricao_erro)
$$;

-- Records the pending inconsistencies: INCONSISTENCIA_CONTABILIZACAO lists them.
CREATE OR REPLACE FUNCTION kovra_fis."pkg_inconsistencia_contabil.grava_inconsistencia"() RETURNS void
LANGUAGE sql AS $$
  UPDATE kovra_fis.inconsistencia_contabil_sessao
     SET gravada = 1
   WHERE sessao = kovra.sessao_atual() AND gravada = 0
$$;

-- Forgets the pending inconsistencies (the recorded ones are emptied by the caller).
CREATE OR REPLACE FUNCTION kovra_fis."pkg_inconsistencia_contabil.zera_inconsistencia"() RETURNS void
LANGUAGE sql AS $$
  DELETE FROM kovra_fis.inconsistencia_contabil_sessao
   WHERE sessao = kovra.sessao_atual() AND gravada = 0
$$;
