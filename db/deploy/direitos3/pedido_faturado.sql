-- An invoiced order leaves 'F' only once none of its notes stands; what was billed of its
-- items is fixed with them; while its NF-e stands authorised its client and items stay.
\ir ../../schemas/kovra_ven/indices/item_saida_produto_item_pedido.sql
\ir ../../seguranca/pedido_faturado.sql
