-- Cluster-wide roles: the application role, whose members are the ERP users (the clerks'
-- logins: kovra-db clerk), and the role of the database link's login.
-- Idempotent: roles outlive the databases that load this file.
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'kovra_user') THEN
    CREATE ROLE kovra_user NOLOGIN;
  END IF;
  -- the rights of the database link's login on the master plant (db/seguranca/vinculo.sql)
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'kovra_transferencia') THEN
    CREATE ROLE kovra_transferencia NOLOGIN;
  END IF;
END $$;
