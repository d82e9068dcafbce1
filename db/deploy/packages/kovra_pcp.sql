\ir ../../packages/kovra_pcp/pkg_ordem_transferencia.sql
