-- Every demo customer has a situation, as the customers' register asks: the order browser
-- lists an order only with its customer's situation, so the orders of a customer without one
-- were hidden from "Pedidos de Venda".
UPDATE kovra_fin.cliente SET id_situacao_cliente = 1 WHERE id_situacao_cliente IS NULL;
