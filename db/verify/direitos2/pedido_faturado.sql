SELECT 1 / count(*) FROM pg_trigger WHERE tgname IN ('protege_pedido_faturado', 'protege_item_pedido_faturado');
