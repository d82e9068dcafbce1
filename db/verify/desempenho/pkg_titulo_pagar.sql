SELECT 1 / (count(*) = 3)::int FROM pg_proc
 WHERE pronamespace = 'kovra_fin'::regnamespace AND proname IN ('pkg_titulo_pagar.aberto_de', 'pkg_titulo_pagar.atualizado_de', 'pkg_titulo_pagar.valores_do_dia');
