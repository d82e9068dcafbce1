-- Demo rows of notes/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/notes/entrada/nota_entrada.sql
\ir ../../../../demo/notes/entrada/nota_entrada_xml.sql
