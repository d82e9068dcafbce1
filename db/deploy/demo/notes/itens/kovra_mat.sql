\ir ../../../../chave.psql
\ir ../../../../demo/notes/itens/kovra_mat.sql
