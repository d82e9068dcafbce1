-- The demo's ERP users, whose password is their name: only on a cluster made for the demo.
-- Idempotent: roles outlive the databases that load this file.
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'kovra') THEN
    CREATE ROLE kovra LOGIN PASSWORD 'kovra';
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'faturista') THEN
    CREATE ROLE faturista LOGIN PASSWORD 'faturista';
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'supervisor') THEN
    CREATE ROLE supervisor LOGIN PASSWORD 'supervisor';
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'operador') THEN
    CREATE ROLE operador LOGIN PASSWORD 'operador';
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'vendedor') THEN
    CREATE ROLE vendedor LOGIN PASSWORD 'vendedor';
  END IF;
END $$;
GRANT kovra_user TO kovra, faturista, supervisor, operador, vendedor;
