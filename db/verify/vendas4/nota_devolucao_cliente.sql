SELECT 1/(kovra_ven.cfop_devolucao_venda(6102) = 2202 AND kovra_ven.cfop_devolucao_venda(5401) = 1410)::int;
SELECT 1/count(*)::int FROM pg_proc WHERE proname = 'gera_nota_devolucao_cliente';
SELECT id_devolucao_pedido FROM kovra_ven.devolucao_cliente WHERE false;
