-- fails while the undo of a load list and the undo of one order's notes are the same routine
SELECT 'kovra_ven."pkg_nota_saida.desfazer_faturamento"(numeric)'::regprocedure,
       'kovra_ven."pkg_nota_saida.desfaz_notas"(numeric, numeric, boolean)'::regprocedure;
