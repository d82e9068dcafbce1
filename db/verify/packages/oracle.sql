SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'oracle'::regnamespace AND proname = 'link_value';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'oracle'::regnamespace AND proname = 'create_database_link';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'public'::regnamespace AND proname = 'trunc';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'public'::regnamespace AND proname = 'date_plus_days';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'public'::regnamespace AND proname = 'to_char';
SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'public'::regnamespace AND proname = 'to_char';
