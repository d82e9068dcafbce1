SELECT 'kovra.dual'::regclass;
SELECT 1 / count(*) FROM pg_trigger WHERE tgrelid = 'kovra.dual'::regclass AND tgname = 'dual_atualiza';
SELECT 'public.dual'::regclass;
SELECT 1 / count(*) FROM pg_trigger WHERE tgrelid = 'public.dual'::regclass AND tgname = 'dual_atualiza';
