\ir ../../../../../chave.psql
\ir ../../../../notes/itens/kovra_mat.sql
