DROP TRIGGER IF EXISTS dual_atualiza ON public.dual;
DROP VIEW IF EXISTS public.dual CASCADE;
DROP TRIGGER IF EXISTS dual_atualiza ON kovra.dual;
DROP VIEW IF EXISTS kovra.dual CASCADE;
