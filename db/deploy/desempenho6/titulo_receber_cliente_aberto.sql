-- The settlement's search by client reads the client's open titles in the order it shows them.
\ir ../../schemas/kovra_fin/indices/titulo_receber_cliente_aberto.sql
