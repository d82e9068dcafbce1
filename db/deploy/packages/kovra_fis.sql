-- The routines of kovra_fis, package by package. Their bodies are checked when they
-- run: a routine may read a view or a routine of a schema that comes after.
SET LOCAL check_function_bodies = off;
\ir ../../packages/kovra_fis/base.sql
\ir ../../packages/kovra_fis/cte.sql
\ir ../../packages/kovra_fis/mdfe_envio.sql
\ir ../../packages/kovra_fis/transporte.sql
\ir ../../packages/kovra_fis/nota_entrada_fechamento.sql
\ir ../../packages/kovra_fis/pkg_inconsistencia_contabil.sql
\ir ../../packages/kovra_fis/pkg_mdfe.sql
\ir ../../packages/kovra_fis/tributacao.sql
\ir ../../packages/kovra_fis/cte_rotinas.sql
\ir ../../packages/kovra_fis/cte_impressao.sql
\ir ../../packages/kovra_fis/recibos.sql
\ir ../../packages/kovra_fis/transporte_rotinas.sql
