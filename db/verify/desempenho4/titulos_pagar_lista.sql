SELECT 1 / count(*)::int FROM pg_proc
 WHERE pronamespace = 'kovra_fin'::regnamespace AND proname = 'pkg_titulo_pagar.valores_do_dia'
   AND proargnames[1] = 'p_cotacao';
