-- The links this installation defines, under Oracle's name.
CREATE OR REPLACE VIEW oracle.all_db_links AS
  SELECT upper(s.srvname::text)::varchar(128) db_link FROM pg_catalog.pg_foreign_server s;
GRANT SELECT ON oracle.all_db_links TO kovra_user;
