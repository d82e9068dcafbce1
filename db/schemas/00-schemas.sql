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
