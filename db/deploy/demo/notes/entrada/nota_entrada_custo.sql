\ir ../../../../chave.psql
\ir ../../../../demo/notes/entrada/nota_entrada_custo.sql
