-- A payable's visto, approval and payment only through the treasury's routines, with the
-- login's approval level; an endorsed, approved or paid title fixed; no title paid past its value.
\ir ../../schemas/kovra_fin/licenca_titulo_pagar.sql
CREATE SEQUENCE kovra_fin.sq_titulo_pagar_aprovacao;
-- each numbers on past the rows there are, and one of a database without rows stays at its start
SELECT setval('kovra_fin.sq_titulo_pagar_aprovacao', m::bigint)
  FROM (SELECT max(id_titulo_pagar_aprovacao) m FROM kovra_fin.titulo_pagar_aprovacao) x WHERE m IS NOT NULL;
SELECT setval('kovra_fin.sq_pagamento_titulo', m::bigint)
  FROM (SELECT max(sequencial_pagamento) m FROM kovra_fin.pagamento_titulo) x
 WHERE m >= (SELECT CASE WHEN is_called THEN last_value + 1 ELSE last_value END FROM kovra_fin.sq_pagamento_titulo);
\ir ../../seguranca/titulo_pagar_aprovacao.sql
