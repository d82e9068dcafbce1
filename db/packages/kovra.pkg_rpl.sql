-- Stand-in of KOVRA.PKG_RPL: the replication mode of the session, around writes that the
-- database's replication must not pick up. Package state lives in a session setting.
CREATE OR REPLACE FUNCTION kovra."pkg_rpl.enable_replication_mode"() RETURNS void
LANGUAGE sql AS $$ SELECT set_config('kovra.replication_mode', '1', false) $$;

CREATE OR REPLACE FUNCTION kovra."pkg_rpl.disable_replication_mode"() RETURNS void
LANGUAGE sql AS $$ SELECT set_config('kovra.replication_mode', '0', false) $$;
