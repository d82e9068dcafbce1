SELECT 1 / (position('ORA-20124' IN prosrc) > 0)::int FROM pg_proc
 WHERE oid = 'kovra_ven."pkg_devolucao_pedido.atualiza_pedido"'::regproc;
