\ir ../../packages/kovra_fro/pkg_equipamento.sql
