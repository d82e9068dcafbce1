-- Demo rows of notes/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../notes/entrada/nota_entrada.sql
\ir ../../../../notes/entrada/nota_entrada_xml.sql
