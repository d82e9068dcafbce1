SELECT 1 / (count(DISTINCT p.pronamespace::regnamespace || '.' || p.proname) = 5)::int FROM pg_proc p
 WHERE p.pronamespace::regnamespace || '.' || p.proname IN ('oracle.link_value', 'oracle.create_database_link', 'public.trunc', 'public.date_plus_days', 'public.to_char');
