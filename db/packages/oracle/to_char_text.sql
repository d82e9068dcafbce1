-- Oracle's TO_CHAR of a text is the text itself (a SIF held as text compares through it).
CREATE OR REPLACE FUNCTION public.to_char(value text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT value $$;
