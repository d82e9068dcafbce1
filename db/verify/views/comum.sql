SELECT 'kovra.dual'::regclass, 'public.dual'::regclass;
SELECT 1 / (count(*) = 2)::int FROM pg_trigger WHERE (tgrelid, tgname::text) IN (('kovra.dual'::regclass, 'dual_atualiza'), ('public.dual'::regclass, 'dual_atualiza'));
