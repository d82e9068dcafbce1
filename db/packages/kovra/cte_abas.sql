-- 99.999.999/9999-99 for 14 digits, 999.999.999-99 for 11, the text as it is otherwise.
CREATE OR REPLACE FUNCTION kovra.formata_cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE length(regexp_replace(coalesce(p_cnpj, ''), '[^0-9]', '', 'g'))
           WHEN 14 THEN regexp_replace(regexp_replace(p_cnpj, '[^0-9]', '', 'g'),
                                       '^(..)(...)(...)(....)(..)$', '\1.\2.\3/\4-\5')
           WHEN 11 THEN regexp_replace(regexp_replace(p_cnpj, '[^0-9]', '', 'g'),
                                       '^(...)(...)(...)(..)$', '\1.\2.\3-\4')
           ELSE p_cnpj END
$$;
