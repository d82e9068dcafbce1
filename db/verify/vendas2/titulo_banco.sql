-- fails (division by zero) while the titles take only the bank of the kind's account
SELECT 1 / (count(*) > 0)::int FROM pg_proc
 WHERE position('coalesce(e.codigo_banco, cc.codigo_banco)' IN prosrc) > 0
   AND proname IN ('gera_titulo', 'pkg_nota_saida.gera_titulo');
