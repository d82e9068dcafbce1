-- A payable's visto, approval and payment only through the treasury's routines, with the
-- login's approval level; an endorsed, approved or paid title fixed; no title paid past its value.
\ir ../../schemas/kovra_fin/licenca_titulo_pagar.sql
CREATE SEQUENCE kovra_fin.sq_titulo_pagar_aprovacao;
SELECT setval('kovra_fin.sq_titulo_pagar_aprovacao',
              greatest(1, (SELECT max(id_titulo_pagar_aprovacao) FROM kovra_fin.titulo_pagar_aprovacao))::bigint);
SELECT setval('kovra_fin.sq_pagamento_titulo',
              greatest((SELECT last_value FROM kovra_fin.sq_pagamento_titulo),
                       (SELECT max(sequencial_pagamento) FROM kovra_fin.pagamento_titulo))::bigint);
\ir ../../seguranca/titulo_pagar_aprovacao.sql
