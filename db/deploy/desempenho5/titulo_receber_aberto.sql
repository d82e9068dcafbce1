-- The receivables browser's first page read from the open titles in the order of their keys.
\ir ../../schemas/kovra_fin/indices/titulo_receber_aberto.sql
