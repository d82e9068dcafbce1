-- An employee's approval level approves the payable titles of its kind's species: the
-- reopening of an incoming invoice whose titles passed the financial approval asks for a
-- level of their species.
\ir ../../schemas/kovra_ger/tipo_alcada.sql
\ir ../../schemas/kovra_ger/alcada.sql
ALTER TABLE kovra_ger.alcada_hierarquia ADD COLUMN id_alcada numeric(10) REFERENCES kovra_ger.alcada (id_alcada);
-- the administrator's registers: the clerks read them
GRANT SELECT ON kovra_ger.tipo_alcada, kovra_ger.alcada TO kovra_user;
