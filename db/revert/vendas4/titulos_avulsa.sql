-- The earlier body of kovra_mat."pkg_nota_saida.gerar_titulo_nota_saida_avulsa" is in git; the
-- revert leaves the routine as this change left it.
SELECT 1;
