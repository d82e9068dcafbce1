\ir ../../../../../chave.psql
\ir ../../../../invoicing/pedidos/kovra_ven.sql
