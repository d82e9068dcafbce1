-- fails (division by zero) while the run invoices only at the item's own price
SELECT 1 / (position('coalesce(it.preco_unitario, it.valor_unitario)' IN prosrc) > 0)::int
  FROM pg_proc WHERE proname = 'pkg_nota_saida.faturamento';
