-- The routines of kovra_ger, package by package. Their bodies are checked when they
-- run: a routine may read a view or a routine of a schema that comes after.
SET LOCAL check_function_bodies = off;
\ir ../../packages/kovra_ger/pkg_tabela_rateio_item.distribuicao_entrada.sql
\ir ../../packages/kovra_ger/pkg_tabela_rateio_item.incluir_nota_entrada_custo.sql
