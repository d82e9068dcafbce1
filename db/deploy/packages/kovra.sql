-- The routines of kovra, package by package. Their bodies are checked when they
-- run: a routine may read a view or a routine of a schema that comes after.
SET LOCAL check_function_bodies = off;
\ir ../../packages/kovra/base.sql
\ir ../../packages/kovra/cte_abas.sql
\ir ../../packages/kovra/lumaris.sql
\ir ../../packages/kovra/notas_contrato.sql
\ir ../../packages/kovra/notas_faturadas.sql
\ir ../../packages/kovra/pkg_erro.sql
\ir ../../packages/kovra/pkg_kovra.sql
\ir ../../packages/kovra/pkg_rpl.sql
\ir ../../packages/kovra/set_nls_parameters.sql
\ir ../../packages/kovra/cadastro_sefaz.sql
\ir ../../packages/kovra/nfe_texto.sql
\ir ../../packages/kovra/nfse.sql
\ir ../../packages/kovra/notas_layout.sql
