-- The earlier bodies of the invoiced order's rules are in git.
DROP INDEX IF EXISTS kovra_ven.item_saida_produto_item_pedido;
