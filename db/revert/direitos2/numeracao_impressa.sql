-- The earlier bodies of kovra_mat.numero_nota_saida and pkg_nota_saida.abre_nota are in git.
SELECT 1;
