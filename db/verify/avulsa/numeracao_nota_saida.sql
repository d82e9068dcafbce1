SELECT 'kovra_mat.numero_nota_saida(numeric, varchar, varchar, varchar, varchar, varchar, numeric, varchar)'::regprocedure,
       'kovra_mat.proximo_numero_nota_saida(numeric, varchar, varchar, numeric, varchar)'::regprocedure;
