CREATE OR REPLACE FUNCTION kovra."pkg_kovra.set_empresa"(p_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('kovra.empresa', p_empresa::text, false);
END $$;
DROP FUNCTION kovra.fuso_horario_empresa(numeric);
ALTER TABLE kovra_fis.empresa DROP COLUMN fuso_horario;
