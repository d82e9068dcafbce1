SELECT 1 / (count(DISTINCT p.pronamespace::regnamespace || '.' || p.proname) = 1)::int FROM pg_proc p
 WHERE p.pronamespace::regnamespace || '.' || p.proname IN ('kovra_pcp.pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada');
