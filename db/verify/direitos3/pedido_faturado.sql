SELECT 'kovra_ven.pedido_nfe_autorizada(numeric)'::regprocedure, 'kovra_ven.notas_do_pedido(numeric)'::regprocedure,
       'kovra_ven.item_saida_produto_item_pedido'::regclass;
