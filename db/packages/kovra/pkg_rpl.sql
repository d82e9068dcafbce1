-- Stand-in of KOVRA.PKG_RPL: the replication mode of the session, around writes that the
-- database's replication must not pick up. Package state lives in a session setting;
-- each call is also recorded in KOVRA.PKG_RPL_CHAMADA, so that the writes that must
-- run inside the mode can be checked. PL/pgSQL, not SQL: a session keeps its statements'
-- plans, where an SQL function's are made again at every call.
CREATE OR REPLACE FUNCTION kovra."pkg_rpl.enable_replication_mode"() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('kovra.replication_mode', '1', false);
  INSERT INTO kovra.pkg_rpl_chamada (acao) VALUES ('ENABLE_REPLICATION_MODE');
END;
$$;

CREATE OR REPLACE FUNCTION kovra."pkg_rpl.disable_replication_mode"() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('kovra.replication_mode', '0', false);
  INSERT INTO kovra.pkg_rpl_chamada (acao) VALUES ('DISABLE_REPLICATION_MODE');
END;
$$;
