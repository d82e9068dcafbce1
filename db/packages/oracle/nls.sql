-- Oracle's three-argument TO_CHAR: the NLS settings of one call. NLS_NUMERIC_CHARACTERS
-- gives the characters of D and G; NLS_DATE_LANGUAGE=PORTUGUESE names months and days in
-- Portuguese, padded as Oracle pads them unless FM comes first. They live in public, ahead of
-- oracle in every search path.

CREATE OR REPLACE FUNCTION public.to_char(value numeric, fmt text, nls text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  chars text := substring(nls FROM '(?i)nls_numeric_characters\s*=\s*''?''([^'']{2})''''?');
  plain text := to_char(value, fmt);
BEGIN
  IF chars IS NULL THEN
    chars := substring(nls FROM '(?i)nls_numeric_characters\s*=\s*''?([^'' ]{2})');
  END IF;
  IF chars IS NULL OR fmt !~* '[dg]' THEN
    RETURN plain;
  END IF;
  -- in the C locale D writes '.' and G ','
  RETURN translate(plain, '.,', chars);
END $$;

CREATE OR REPLACE FUNCTION public.to_char(value timestamp, fmt text, nls text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  months text[] := ARRAY['janeiro','fevereiro','março','abril','maio','junho','julho','agosto','setembro','outubro','novembro','dezembro'];
  days text[] := ARRAY['domingo','segunda-feira','terça-feira','quarta-feira','quinta-feira','sexta-feira','sábado'];
  out text := '';
  i integer := 1;
  n integer := length(fmt);
  element text;
  name text;
  width integer;
  fill boolean := true;
BEGIN
  IF value IS NULL OR fmt IS NULL THEN
    RETURN NULL;
  END IF;
  IF nls IS NULL OR nls !~* 'nls_date_language\s*=\s*''?\s*(brazilian\s+)?portuguese' THEN
    RETURN to_char(value, fmt);
  END IF;
  WHILE i <= n LOOP
    IF substr(fmt, i, 1) = '"' THEN
      width := strpos(substr(fmt, i + 1), '"');
      IF width = 0 THEN width := n - i; END IF;
      out := out || substr(fmt, i, width + 1);
      i := i + width + 1;
      CONTINUE;
    END IF;
    IF upper(substr(fmt, i, 2)) = 'FM' THEN
      fill := false;
      out := out || 'FM';
      i := i + 2;
      CONTINUE;
    END IF;
    element := NULL;
    FOREACH name IN ARRAY ARRAY['MONTH', 'MON', 'DAY', 'DY'] LOOP
      IF upper(substr(fmt, i, length(name))) = name THEN
        element := name;
        EXIT;
      END IF;
    END LOOP;
    IF element IS NULL THEN
      out := out || substr(fmt, i, 1);
      i := i + 1;
      CONTINUE;
    END IF;
    name := CASE element
      WHEN 'MONTH' THEN months[extract(month FROM value)]
      WHEN 'MON' THEN left(months[extract(month FROM value)], 3)
      WHEN 'DAY' THEN days[extract(dow FROM value) + 1]
      ELSE left(days[extract(dow FROM value) + 1], 3) END;
    IF fill AND element = 'MONTH' THEN name := rpad(name, 9); END IF;
    IF fill AND element = 'DAY' THEN name := rpad(name, 13); END IF;
    -- the case of the element's first two letters gives the case of the name
    IF substr(fmt, i, 2) = upper(substr(fmt, i, 2)) THEN name := upper(name);
    ELSIF substr(fmt, i, 1) = upper(substr(fmt, i, 1)) THEN name := initcap(name);
    END IF;
    out := out || '"' || name || '"';
    i := i + length(element);
  END LOOP;
  RETURN to_char(value, out);
END $$;
