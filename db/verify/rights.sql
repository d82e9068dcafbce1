SELECT 1 / count(*) FROM pg_class WHERE relacl IS NOT NULL AND relnamespace = 'kovra_fin'::regnamespace;
