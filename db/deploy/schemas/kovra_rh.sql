-- The tables of kovra_rh, each whole in its own file, a table after those it refers to.
\ir ../../schemas/kovra_rh/funcionario.sql
\ir ../../schemas/kovra_rh/funcionario_subordinado.sql
\ir ../../schemas/kovra_rh/parametro_pagamento_inss.sql
