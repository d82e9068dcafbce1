\ir ../../packages/kovra_pec/pkg_frete_ctrc.sql
