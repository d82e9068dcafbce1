-- fails (division by zero) while the weight counts only weighed items
SELECT 1 / (position('peso_medio_estoque' IN prosrc) > 0)::int
  FROM pg_proc WHERE proname = 'calcula_peso_itens_pedido';
