-- The ERP's schemas. Every table file under db/schemas adds to one of them.
CREATE EXTENSION IF NOT EXISTS orafce;
DO $$
DECLARE s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['kovra','kovra_ven','kovra_mat','kovra_fin','kovra_fis','kovra_nfe',
      'kovra_pec','kovra_pdv','kovra_pcp','kovra_ger','kovra_fro','kovra_agr','kovra_rh',
      'kovra_man','kovra_coop'] LOOP
    EXECUTE format('CREATE SCHEMA IF NOT EXISTS %I', s);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO kovra_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO kovra_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO kovra_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT EXECUTE ON FUNCTIONS TO kovra_user', s);
  END LOOP;
END $$;
GRANT USAGE ON SCHEMA oracle TO kovra_user;

CREATE SCHEMA IF NOT EXISTS kovra_coop;

-- Academic enrolments, read for academic titles.
CREATE SCHEMA IF NOT EXISTS kovra_acad;
-- Oracle's database links. A link is a foreign server of its (lower-case) name: its tables
-- through postgres_fdw, those of schema S imported into the schema "S@link"; its sequences
-- and routines through dblink (oracle.link_value, never dblink itself). Credentials come
-- from the caller (settings), never from here.
CREATE EXTENSION IF NOT EXISTS postgres_fdw;
CREATE EXTENSION IF NOT EXISTS dblink SCHEMA public;
