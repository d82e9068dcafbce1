-- Demo rows of notes/devolucao, file by file, in the order they need.
\ir ../../../../demo/notes/devolucao/devolucao.sql
\ir ../../../../demo/notes/devolucao/devolucao_nota_saida.sql
