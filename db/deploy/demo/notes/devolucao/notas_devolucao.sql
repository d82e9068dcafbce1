-- Demo rows of notes/devolucao, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/notes/devolucao/notas_devolucao.sql
\ir ../../../../demo/notes/devolucao/notas_devolucao_formularios.sql
