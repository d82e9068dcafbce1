-- fails (division by zero) while a unit item's weight is read from its one-piece weight column
SELECT 1 / (position('coalesce(nullif(i.peso, 0), i.quantidade)' IN prosrc) > 0)::int
  FROM pg_proc WHERE proname = 'calcula_peso_itens_pedido';
