-- The routines of kovra_fin, package by package. Their bodies are checked when they
-- run: a routine may read a view or a routine of a schema that comes after.
SET LOCAL check_function_bodies = off;
\ir ../../packages/kovra_fin/titulos_receber.sql
\ir ../../packages/kovra_fin/liquidacao.sql
\ir ../../packages/kovra_fin/titulo_pagar.sql
\ir ../../packages/kovra_fin/gera_titulo.sql
\ir ../../packages/kovra_fin/pkg_titulo_pagar.sql
\ir ../../packages/kovra_fin/pkg_titulo_receber.sql
\ir ../../packages/kovra_fin/boleto_laser.sql
\ir ../../packages/kovra_fin/titulos_receber_rotinas.sql
\ir ../../packages/kovra_fin/boletos_titulos.sql
\ir ../../packages/kovra_fin/liquidacao_rotinas.sql
\ir ../../packages/kovra_fin/devolucao_pedido.sql
\ir ../../packages/kovra_fin/nota_entrada_titulos.sql
