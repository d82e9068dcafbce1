SELECT 1 / count(*) FROM pg_sequences WHERE schemaname LIKE 'kovra%' AND last_value IS NOT NULL;
