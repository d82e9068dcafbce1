SELECT 1 / count(*) FROM pg_proc WHERE pronamespace = 'kovra_pcp'::regnamespace AND proname = 'pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada';
