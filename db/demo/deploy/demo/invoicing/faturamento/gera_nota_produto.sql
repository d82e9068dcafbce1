\ir ../../../../../chave.psql
\ir ../../../../invoicing/faturamento/gera_nota_produto.sql
