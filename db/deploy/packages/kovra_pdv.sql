-- The routines of kovra_pdv, package by package. Their bodies are checked when they
-- run: a routine may read a view or a routine of a schema that comes after.
SET LOCAL check_function_bodies = off;
\ir ../../packages/kovra_pdv/cupom.sql
\ir ../../packages/kovra_pdv/nfce.sql
\ir ../../packages/kovra_pdv/pdv.sql
\ir ../../packages/kovra_pdv/pdv_resto.sql
\ir ../../packages/kovra_pdv/tx2_cupom.sql
