SELECT 1 / count(*) FROM kovra_ven.item_grupo_icms WHERE sequencial_categoria_pedido = 90001 AND destino = 'SE';
