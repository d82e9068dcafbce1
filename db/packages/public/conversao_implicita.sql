-- Oracle turns a number into text wherever text is expected. The lookups compare any
-- column the user picks with UPPER, LOWER or LIKE, codes included: these take numbers
-- the way Oracle does.
CREATE OR REPLACE FUNCTION public.upper(numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT $1::text $$;
CREATE OR REPLACE FUNCTION public.lower(numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT $1::text $$;

CREATE OR REPLACE FUNCTION public.numero_like(numeric, text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$ SELECT $1::text LIKE $2 $$;
CREATE OR REPLACE FUNCTION public.numero_not_like(numeric, text) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$ SELECT $1::text NOT LIKE $2 $$;
DO $$
BEGIN
  IF NOT EXISTS (SELECT FROM pg_operator WHERE oprname = '~~' AND oprleft = 'numeric'::regtype AND oprright = 'text'::regtype) THEN
    CREATE OPERATOR public.~~ (LEFTARG = numeric, RIGHTARG = text, FUNCTION = public.numero_like, NEGATOR = OPERATOR(public.!~~));
    CREATE OPERATOR public.!~~ (LEFTARG = numeric, RIGHTARG = text, FUNCTION = public.numero_not_like, NEGATOR = OPERATOR(public.~~));
  END IF;
END $$;
GRANT EXECUTE ON FUNCTION public.upper(numeric), public.lower(numeric), public.numero_like(numeric, text),
  public.numero_not_like(numeric, text) TO kovra_user;
