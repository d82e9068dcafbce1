-- Demo rows of notes/devolucao, file by file, in the order they need.
\ir ../../../../demo/notes/devolucao/notas_devolucao.sql
\ir ../../../../demo/notes/devolucao/notas_devolucao_formularios.sql
