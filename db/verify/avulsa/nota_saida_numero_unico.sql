SELECT 1 / count(*)::int FROM pg_index
 WHERE indexrelid = 'kovra_mat.nota_saida_numero_unico'::regclass AND indisunique;
