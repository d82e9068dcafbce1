SELECT 1 / (count(DISTINCT p.pronamespace::regnamespace || '.' || p.proname) = 4)::int FROM pg_proc p
 WHERE p.pronamespace::regnamespace || '.' || p.proname IN ('public.upper', 'public.lower', 'public.numero_like', 'public.numero_not_like');
