-- Demo rows of notes/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../notes/devolucao/devolucao.sql
\ir ../../../../notes/devolucao/devolucao_nota_saida.sql
