-- Stand-in of KOVRA.PKG_KOVRA: the session's current company and form live in session
-- settings; the user's rights come from KOVRA.PERMISSAO_USUARIO. The user is the login
-- (session_user, upper-cased as Oracle's USER), not the application role set after it.
-- The company also sets the session's clock: SYSDATE, CURRENT_DATE and every stamp the
-- session writes or compares are the company's wall clock, whatever the server's zone (a
-- company that is not registered leaves the zone as it was). orafce's SYSDATE, the default of
-- the tables' creation stamps, reads its own zone setting, not the session's: both are set.
CREATE OR REPLACE FUNCTION kovra."pkg_kovra.set_empresa"(p_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_fuso text := kovra.fuso_horario_empresa(p_empresa);
BEGIN
  PERFORM set_config('kovra.empresa', p_empresa::text, false);
  IF v_fuso IS NOT NULL THEN
    PERFORM set_config('TimeZone', v_fuso, false);
    PERFORM set_config('orafce.timezone', v_fuso, false);
  END IF;
END $$;

CREATE OR REPLACE FUNCTION kovra."pkg_kovra.get_empresa"() RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN coalesce(nullif(current_setting('kovra.empresa', true), ''), '1')::numeric;
END $$;

-- The form whose rights GET_NO_INSERT, GET_NO_UPDATE and GET_NO_DELETE answer; without one
-- they answer the user's general rights (form '*').
CREATE OR REPLACE FUNCTION kovra."pkg_kovra.set_form"(p_form varchar) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('kovra.form', coalesce(p_form, ''), false);
END $$;

CREATE OR REPLACE FUNCTION kovra."pkg_kovra.get_form"() RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT nullif(current_setting('kovra.form', true), '')::varchar
$$;

-- The rights row of the session user for a form: the form's own row, else the user's
-- general row; a row of nulls when the user has neither. PL/pgSQL keeps the statement's plan
-- for the session, where a SQL function plans it at every call (three a rights check).
CREATE OR REPLACE FUNCTION kovra."pkg_kovra.permissao"(p_form varchar) RETURNS kovra.permissao_usuario
LANGUAGE plpgsql STABLE AS $$
DECLARE
  r kovra.permissao_usuario;
BEGIN
  SELECT p.* INTO r
    FROM kovra.permissao_usuario p
   WHERE upper(p.username) = upper(session_user)
     AND upper(p.form) IN (upper(coalesce(p_form, '*')), '*')
   ORDER BY (p.form = '*')
   LIMIT 1;
  RETURN r;
END $$;

CREATE OR REPLACE FUNCTION kovra."pkg_kovra.get_no_insert"() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((kovra."pkg_kovra.permissao"(kovra."pkg_kovra.get_form"())).no_insert, 0)
$$;

CREATE OR REPLACE FUNCTION kovra."pkg_kovra.get_no_update"() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((kovra."pkg_kovra.permissao"(kovra."pkg_kovra.get_form"())).no_update, 0)
$$;

CREATE OR REPLACE FUNCTION kovra."pkg_kovra.get_no_delete"() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((kovra."pkg_kovra.permissao"(kovra."pkg_kovra.get_form"())).no_delete, 0)
$$;

-- 1 when the session user may perform the action ('print', 'insert', 'update', 'delete')
-- on the named form, else 0. An action without a right of its own is allowed.
CREATE OR REPLACE FUNCTION kovra."pkg_kovra.verifica_permissao"(p_acao varchar, p_form varchar) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  p kovra.permissao_usuario := kovra."pkg_kovra.permissao"(p_form);
BEGIN
  RETURN 1 - coalesce(CASE lower(p_acao)
                        WHEN 'print'  THEN p.no_print
                        WHEN 'insert' THEN p.no_insert
                        WHEN 'update' THEN p.no_update
                        WHEN 'delete' THEN p.no_delete
                      END, 0);
END $$;
