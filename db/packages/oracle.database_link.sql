-- Oracle's database links. A link is a foreign server of its (lower-case) name: its tables
-- through postgres_fdw, those of schema S imported into the schema "S@link"; its sequences
-- and routines through dblink. Credentials come from the caller (settings), never from here.
CREATE EXTENSION IF NOT EXISTS postgres_fdw;
CREATE EXTENSION IF NOT EXISTS dblink;

-- The first column of the first row of a query run across the link, as text. A link that
-- cannot be reached fails naming it, as postgres_fdw does for its tables.
CREATE OR REPLACE FUNCTION oracle.link_value(p_link text, p_query text) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
  v text;
BEGIN
  IF NOT EXISTS (SELECT FROM pg_catalog.pg_foreign_server WHERE srvname = p_link) THEN
    RAISE EXCEPTION 'ORA-02019: connection description for remote database not found (database link %)', upper(p_link)
      USING ERRCODE = '08001';
  END IF;
  BEGIN
    SELECT r.v INTO v FROM dblink(p_link, p_query) AS r(v text) LIMIT 1;
  EXCEPTION WHEN sqlclient_unable_to_establish_sqlconnection THEN
    RAISE EXCEPTION 'could not connect to server "%"', p_link USING ERRCODE = '08001';
  END;
  RETURN v;
END $$;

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
  EXECUTE format('GRANT USAGE ON FOREIGN SERVER %I TO kovra_user', link);
  FOR s IN SELECT r.nspname FROM dblink(link, 'SELECT nspname FROM pg_catalog.pg_namespace WHERE nspname LIKE ''kovra%''')
                                 AS r(nspname text) LOOP
    EXECUTE format('CREATE SCHEMA %I', s || '@' || link);
    EXECUTE format('IMPORT FOREIGN SCHEMA %I FROM SERVER %I INTO %I', s, link, s || '@' || link);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO kovra_user', s || '@' || link);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO kovra_user', s || '@' || link);
  END LOOP;
END $$;
REVOKE ALL ON FUNCTION oracle.create_database_link(text, text, integer, text, text, text) FROM PUBLIC;
