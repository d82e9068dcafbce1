SELECT 1 / (position('FORMULARIO' in prosrc) > 0)::int FROM pg_proc WHERE oid = 'kovra_mat.numero_nota_saida(numeric, varchar, varchar, varchar, varchar, varchar, numeric, varchar)'::regprocedure;
SELECT 1 / (position('numero_nota_saida' in prosrc) > 0)::int FROM pg_proc WHERE proname = 'pkg_nota_saida.abre_nota';
