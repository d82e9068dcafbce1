-- Stand-in of KOVRA.SET_NLS_PARAMETERS: the session's date and number conventions.
CREATE OR REPLACE FUNCTION kovra.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
  PERFORM set_config('orafce.nls_date_format', 'DD/MM/YYYY HH24:MI:SS', false);
END $$;
