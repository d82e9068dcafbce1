-- KOVRA.INFO_SESSAO: the database session as the postal-code service is told it:
-- server host, client host, database, operating-system user and session user.
CREATE OR REPLACE FUNCTION kovra.info_sessao() RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT 'SR:' || coalesce(host(inet_server_addr()), 'local') || ' CL:' || coalesce(host(inet_client_addr()), 'local')
      || ' DB:' || current_database() || ' U:' || coalesce(current_setting('application_name', true), '')
      || ' UC:' || session_user
$$;
