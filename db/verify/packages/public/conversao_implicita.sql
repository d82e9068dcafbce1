SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'public'::regnamespace AND proname = 'upper';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'public'::regnamespace AND proname = 'lower';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'public'::regnamespace AND proname = 'numero_like';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'public'::regnamespace AND proname = 'numero_not_like';
