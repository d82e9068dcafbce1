SELECT 'kovra_ven."pkg_item_pedido.totais_pedido"(numeric, numeric)'::regprocedure, 'kovra_ven.pedido_empresa_faturamento'::regclass;
