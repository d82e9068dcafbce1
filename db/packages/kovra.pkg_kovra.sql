-- Stand-in of KOVRA.PKG_KOVRA: the session's current company lives in a session setting.
CREATE OR REPLACE FUNCTION kovra."pkg_kovra.set_empresa"(p_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('kovra.empresa', p_empresa::text, false);
END $$;

CREATE OR REPLACE FUNCTION kovra."pkg_kovra.get_empresa"() RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN coalesce(nullif(current_setting('kovra.empresa', true), ''), '1')::numeric;
END $$;
