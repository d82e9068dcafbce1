-- What several schema files rely on: the key of the current session (for the tables that
-- stand for Oracle's session-private temporary tables), the DUAL row source and the check digit
-- of electronic documents' keys.

-- A session is told apart by its backend pid and the backend's start time, so that a
-- pid reused by a later connection does not inherit earlier rows.
CREATE OR REPLACE FUNCTION kovra.chave_sessao(p_pid integer, p_inicio timestamptz) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT p_pid::text || ':' || to_char(p_inicio AT TIME ZONE 'UTC', 'YYYYMMDDHH24MISSUS')
$$;

-- The statistics hide a backend's start time from a role other than its login (the
-- application role is set after login): read as the owner.
CREATE OR REPLACE FUNCTION kovra.inicio_sessao() RETURNS timestamptz
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT a.backend_start FROM pg_stat_activity a WHERE a.pid = pg_backend_pid()
$$;

-- Kept in a session setting after the first look-up: views filter on it row by row.
-- Anyone may set that setting, so a key of another backend is never taken from it: with
-- the pid checked, a forged key could only name a session that has ended.
CREATE OR REPLACE FUNCTION kovra.sessao_atual() RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  k text := current_setting('kovra.sessao', true);
BEGIN
  IF k IS NULL OR split_part(k, ':', 1) <> pg_backend_pid()::text THEN
    k := kovra.chave_sessao(pg_backend_pid(), kovra.inicio_sessao());
    PERFORM set_config('kovra.sessao', k, false);
  END IF;
  RETURN k;
END $$;

-- Statement trigger of every session-private table: once per session, before its first
-- insert, drops the rows that sessions which no longer exist left behind (Oracle empties
-- a temporary table when its session ends). Runs as the owner, who sees every session.
CREATE OR REPLACE FUNCTION kovra.descarta_sessoes_encerradas() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  marca text := 'kovra.descarte_' || TG_TABLE_SCHEMA || '_' || TG_TABLE_NAME;
BEGIN
  IF current_setting(marca, true) IS DISTINCT FROM '1' THEN
    EXECUTE format('DELETE FROM %I.%I t WHERE NOT EXISTS (SELECT 1 FROM pg_stat_activity a '
                   'WHERE kovra.chave_sessao(a.pid, a.backend_start) = t.sessao)',
                   TG_TABLE_SCHEMA, TG_TABLE_NAME);
    PERFORM set_config(marca, '1', false);
  END IF;
  RETURN NULL;
END $$;

-- DUAL. The ERP's SQL reads "kovra.dual" as well as a bare "dual"; the browse forms also
-- run "UPDATE DUAL SET DUMMY = DUMMY" as a harmless statement that must report one row.
-- Both views stand on orafce's constant oracle.dual; only that update is let through
-- (as a no-op), so nobody can empty DUAL.
CREATE OR REPLACE FUNCTION kovra.dual_atualiza() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  RETURN NEW;
END $$;

-- An electronic document's 43 key digits followed by their check digit (modulo 11,
-- weights 2 to 9 from the right); null when the digits are not 43.
CREATE OR REPLACE FUNCTION kovra.chave_com_digito(p_base varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_soma int := 0; v_peso int := 2; v_dv int;
BEGIN
  IF p_base IS NULL OR length(p_base) <> 43 THEN
    RETURN NULL;
  END IF;
  FOR i IN REVERSE 43..1 LOOP
    v_soma := v_soma + substr(p_base, i, 1)::int * v_peso;
    v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
  END LOOP;
  v_dv := 11 - mod(v_soma, 11);
  RETURN p_base || CASE WHEN v_dv >= 10 THEN 0 ELSE v_dv END;
END $$;
