-- fails (division by zero) while the titles take no representative
SELECT 1 / (position('codigo_representante' IN prosrc) > 0)::int FROM pg_proc WHERE proname = 'gera_titulo'
   AND pronamespace = 'kovra_fin'::regnamespace;
