-- fails (division by zero) while the invoicing run makes its titles apart from the note editor
SELECT 1 / (position('pkg_nota_saida.gera_titulo' IN prosrc) > 0)::int FROM pg_proc WHERE proname = 'gera_titulo'
   AND pronamespace = 'kovra_fin'::regnamespace;
