-- Demo rows of notes/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/notes/devolucao/devolucao.sql
\ir ../../../../demo/notes/devolucao/devolucao_nota_saida.sql
