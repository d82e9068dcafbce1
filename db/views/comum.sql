CREATE VIEW kovra.dual AS SELECT dummy FROM oracle.dual;
CREATE TRIGGER dual_atualiza INSTEAD OF UPDATE ON kovra.dual
  FOR EACH ROW EXECUTE FUNCTION kovra.dual_atualiza();

-- A bare "dual" resolves through the search path ("$user", public, oracle): this view
-- serves every login without a schema of its own name; the user KOVRA gets kovra.dual.
CREATE VIEW public.dual AS SELECT dummy FROM oracle.dual;
CREATE TRIGGER dual_atualiza INSTEAD OF UPDATE ON public.dual
  FOR EACH ROW EXECUTE FUNCTION kovra.dual_atualiza();
GRANT SELECT, UPDATE ON public.dual TO kovra_user;
