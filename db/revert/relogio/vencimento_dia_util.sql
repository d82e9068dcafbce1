-- The earlier body of kovra_ven."pkg_nota_saida.gera_titulo" is in git; the revert leaves
-- the routine as this change left it.
SELECT 1;
