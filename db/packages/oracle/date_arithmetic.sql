-- Oracle's DATE arithmetic: TRUNC of a date is a date, a date plus or minus a number of
-- days is a date, and so a date minus a date is a number of days. orafce answers the
-- first two with a plain timestamp, and a timestamp minus a date is an interval. These
-- give oracle.date back; they live in public, ahead of oracle in every search path, so
-- they take the place of orafce's members with the same arguments.

CREATE OR REPLACE FUNCTION public.trunc(value timestamp) RETURNS oracle.date
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT oracle.trunc(value)::oracle.date $$;

CREATE OR REPLACE FUNCTION public.trunc(value timestamp, fmt text) RETURNS oracle.date
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT oracle.trunc(value, fmt)::oracle.date $$;

DO $$
DECLARE t text;
BEGIN
  FOREACH t IN ARRAY ARRAY['smallint', 'integer', 'bigint', 'numeric'] LOOP
    EXECUTE format('CREATE FUNCTION public.date_plus_days(oracle.date, %s) RETURNS oracle.date
      LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS ''SELECT ($1 + interval ''''1 day'''' * $2)::oracle.date''', t);
    EXECUTE format('CREATE FUNCTION public.date_minus_days(oracle.date, %s) RETURNS oracle.date
      LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS ''SELECT ($1 - interval ''''1 day'''' * $2)::oracle.date''', t);
    EXECUTE format('CREATE OPERATOR public.+ (LEFTARG = oracle.date, RIGHTARG = %s, FUNCTION = public.date_plus_days)', t);
    EXECUTE format('CREATE OPERATOR public.- (LEFTARG = oracle.date, RIGHTARG = %s, FUNCTION = public.date_minus_days)', t);
  END LOOP;
END $$;
