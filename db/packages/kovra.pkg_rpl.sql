-- Stand-in of KOVRA.PKG_RPL: each call is recorded in KOVRA.PKG_RPL_CHAMADA.
CREATE FUNCTION kovra."pkg_rpl.enable_replication_mode"() RETURNS void
LANGUAGE sql AS $$ INSERT INTO kovra.pkg_rpl_chamada (acao) VALUES ('ENABLE_REPLICATION_MODE') $$;
CREATE FUNCTION kovra."pkg_rpl.disable_replication_mode"() RETURNS void
LANGUAGE sql AS $$ INSERT INTO kovra.pkg_rpl_chamada (acao) VALUES ('DISABLE_REPLICATION_MODE') $$;
