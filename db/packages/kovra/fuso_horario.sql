-- The time zone a company's day runs on, in the form the session's TimeZone takes: the
-- company's own setting (kovra_fis.empresa.fuso_horario: a zone name such as
-- 'America/Cuiaba', or an offset such as '-04:00'), else its state's offset
-- (kovra_mat.estado), else its state's zone; null for a company that is not registered.
-- An offset "-04:00" is east-negative: PostgreSQL reads a bare "-04:00" the POSIX way (four
-- hours east), so it becomes 'Etc/GMT+4', or a POSIX zone for a part of an hour.
CREATE OR REPLACE FUNCTION kovra.fuso_horario_empresa(p_empresa numeric) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_proprio text;
  v_estado text;
  v_uf text;
  v_fuso text;
  m text[];
BEGIN
  SELECT nullif(trim(e.fuso_horario), ''), nullif(trim(s.fuso_horario), ''), upper(trim(e.uf))
    INTO v_proprio, v_estado, v_uf
    FROM kovra_fis.empresa e LEFT JOIN kovra_mat.estado s ON s.uf = upper(trim(e.uf))
   WHERE e.codigo_empresa = p_empresa;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  IF v_proprio IS NOT NULL AND v_proprio !~ '^[+-][0-9]{2}:[0-9]{2}$' THEN
    IF NOT EXISTS (SELECT 1 FROM pg_timezone_names WHERE name = v_proprio) THEN
      RAISE EXCEPTION 'O fuso horário "%" da empresa % não existe: corrija-o no cadastro da empresa.', v_proprio, p_empresa
        USING ERRCODE = 'invalid_parameter_value';
    END IF;
    RETURN v_proprio;
  END IF;
  v_fuso := coalesce(v_proprio, v_estado);
  IF v_fuso IS NULL THEN
    RETURN CASE
      WHEN v_uf = 'AC' THEN 'America/Rio_Branco'
      WHEN v_uf = 'AM' THEN 'America/Manaus'
      WHEN v_uf = 'RR' THEN 'America/Boa_Vista'
      WHEN v_uf = 'RO' THEN 'America/Porto_Velho'
      WHEN v_uf = 'MT' THEN 'America/Cuiaba'
      WHEN v_uf = 'MS' THEN 'America/Campo_Grande'
      WHEN v_uf IN ('PA', 'AP') THEN 'America/Belem'
      WHEN v_uf = 'TO' THEN 'America/Araguaina'
      WHEN v_uf IN ('MA', 'PI', 'CE', 'RN', 'PB') THEN 'America/Fortaleza'
      WHEN v_uf = 'PE' THEN 'America/Recife'
      WHEN v_uf IN ('AL', 'SE') THEN 'America/Maceio'
      WHEN v_uf = 'BA' THEN 'America/Bahia'
      WHEN v_uf IN ('GO', 'DF', 'MG', 'ES', 'RJ', 'SP', 'PR', 'SC', 'RS') THEN 'America/Sao_Paulo'
    END;
  END IF;
  m := regexp_match(v_fuso, '^([+-])([0-9]{2}):([0-9]{2})$');
  IF m IS NULL THEN
    RETURN NULL;
  END IF;
  IF m[3] = '00' THEN
    RETURN CASE WHEN m[2] = '00' THEN 'UTC'
                ELSE 'Etc/GMT' || CASE WHEN m[1] = '-' THEN '+' ELSE '-' END || m[2]::int END;
  END IF;
  RETURN '<' || v_fuso || '>' || CASE WHEN m[1] = '-' THEN '+' ELSE '-' END || m[2] || ':' || m[3];
END $$;
