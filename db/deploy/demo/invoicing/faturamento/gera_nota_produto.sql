\ir ../../../../chave.psql
\ir ../../../../demo/invoicing/faturamento/gera_nota_produto.sql
