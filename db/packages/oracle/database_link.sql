-- The first column of the first row of a query run across the link, as text: the dialect's
-- call of a routine with literal arguments, or its NEXTVAL or CURRVAL of a sequence. A link
-- that cannot be reached fails naming it, as postgres_fdw does for its tables.
CREATE OR REPLACE FUNCTION oracle.link_value(p_link text, p_query text) RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
DECLARE
  literal constant text := $r$(?:NULL|E?'(?:[^'\\]|''|\\\\)*')$r$;
  m text[];
  routine text;
  v text;
BEGIN
  IF NOT EXISTS (SELECT FROM pg_catalog.pg_foreign_server WHERE srvname = p_link) THEN
    RAISE EXCEPTION 'ORA-02019: connection description for remote database not found (database link %)', upper(p_link)
      USING ERRCODE = '08001';
  END IF;
  IF NOT coalesce((SELECT r.rolsuper FROM pg_catalog.pg_roles r WHERE r.rolname = session_user), false) THEN
    m := regexp_match(p_query, $r$^SELECT CAST\((?:nextval|currval)\('([a-z0-9_$.]+)'\) AS text\)$$r$);
    IF m IS NULL THEN
      m := regexp_match(p_query, $r$^SELECT CAST\(([^()]+)\((.*)\) AS text\)$$r$);
      IF m IS NOT NULL AND m[2] !~ ('^(' || literal || '(, ' || literal || ')*)?$') THEN m := NULL; END IF;
    END IF;
    routine := m[1];
    IF routine IS NULL OR NOT EXISTS (SELECT FROM oracle.link_routine r WHERE r.link = p_link AND r.routine = m[1]) THEN
      RAISE EXCEPTION 'Regra do vínculo %: por ele só correm as rotinas e sequências de oracle.link_routine.routine, e %.',
        upper(p_link), coalesce(routine || ' não é uma delas', 'o texto pedido não chama nenhuma delas') USING ERRCODE = '42501';
    END IF;
  END IF;
  BEGIN
    SELECT r.v INTO v FROM public.dblink(p_link, p_query) AS r(v text) LIMIT 1;
  EXCEPTION WHEN sqlclient_unable_to_establish_sqlconnection THEN
    RAISE EXCEPTION 'could not connect to server "%"', p_link USING ERRCODE = '08001';
  END;
  RETURN v;
END $f$;

-- (Re)creates the link p_name to a database and imports the tables of its kovra schemas.
CREATE OR REPLACE FUNCTION oracle.create_database_link(
  p_name text, p_host text, p_port integer, p_dbname text, p_user text, p_password text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  link text := lower(p_name);
  s text;
BEGIN
  FOR s IN SELECT nspname FROM pg_catalog.pg_namespace WHERE nspname LIKE '%@' || link LOOP
    EXECUTE format('DROP SCHEMA %I CASCADE', s);
  END LOOP;
  EXECUTE format('DROP SERVER IF EXISTS %I CASCADE', link);
  EXECUTE format('CREATE SERVER %I FOREIGN DATA WRAPPER postgres_fdw OPTIONS (host %L, port %L, dbname %L)',
                 link, p_host, p_port::text, p_dbname);
  EXECUTE format('CREATE USER MAPPING FOR PUBLIC SERVER %I OPTIONS (user %L, password %L)', link, p_user, p_password);
  FOR s IN SELECT r.nspname FROM dblink(link, 'SELECT nspname FROM pg_catalog.pg_namespace WHERE nspname LIKE ''kovra%''')
                                 AS r(nspname text) LOOP
    EXECUTE format('CREATE SCHEMA %I', s || '@' || link);
    EXECUTE format('IMPORT FOREIGN SCHEMA %I FROM SERVER %I INTO %I', s, link, s || '@' || link);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO kovra_user', s || '@' || link);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO kovra_user', s || '@' || link);
  END LOOP;
END $$;
REVOKE ALL ON FUNCTION oracle.create_database_link(text, text, integer, text, text, text) FROM PUBLIC;
