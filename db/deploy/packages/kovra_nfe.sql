-- The routines of kovra_nfe, package by package. Their bodies are checked when they
-- run: a routine may read a view or a routine of a schema that comes after.
SET LOCAL check_function_bodies = off;
\ir ../../packages/kovra_nfe/edoc.sql
\ir ../../packages/kovra_nfe/nfe_envio.sql
\ir ../../packages/kovra_nfe/nota_fiscal_autorizada.sql
\ir ../../packages/kovra_nfe/pkg_nota_fiscal.sql
\ir ../../packages/kovra_nfe/pkg_nota_fiscal_situacao.sql
\ir ../../packages/kovra_nfe/nfe_envio_rotinas.sql
