-- Demo rows of notes/entrada, file by file, in the order they need.
\ir ../../../../demo/notes/entrada/nota_entrada_fechamento.sql
\ir ../../../../demo/notes/entrada/nota_entrada_item.sql
\ir ../../../../demo/notes/entrada/nota_entrada_itens_livros.sql
