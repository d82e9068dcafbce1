-- The database's users, as Oracle lists them.
CREATE OR REPLACE VIEW public.all_users AS
SELECT upper(r.rolname)::varchar(128) AS username, r.oid::bigint::numeric AS user_id, NULL::oracle.date AS created
  FROM pg_catalog.pg_roles r
 WHERE r.rolcanlogin;
GRANT SELECT ON public.all_users TO PUBLIC;
