\ir ../../../../chave.psql
\ir ../../../../demo/invoicing/pedidos/kovra_ven.sql
