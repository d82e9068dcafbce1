-- The earlier bodies of kovra_ven."pkg_nota_saida.gera_titulo" and kovra_fin.gera_titulo are in git.
SELECT 1;
