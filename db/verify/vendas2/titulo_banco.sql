-- fails (division by zero) while the titles take only the bank of the kind's account
SELECT 1 / (position('ec.codigo_banco' IN prosrc) > 0)::int FROM pg_proc WHERE proname = 'gera_titulo'
   AND pronamespace = 'kovra_fin'::regnamespace;
