-- Demo rows of notes/, file by file, in the order they need.
\ir ../../../../notes/entrada/nota_entrada_itens.sql
\ir ../../../../notes/entrada/nota_entrada_ordens.sql
