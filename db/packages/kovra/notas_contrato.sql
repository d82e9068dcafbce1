-- The letters of a text (no digits, blanks or signs).
CREATE OR REPLACE FUNCTION kovra.so_caracter(p_texto varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$ SELECT nullif(regexp_replace(p_texto, '[^[:alpha:]]', '', 'g'), '') $$;
