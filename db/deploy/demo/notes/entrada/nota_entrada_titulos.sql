-- Demo rows of notes/entrada, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/notes/entrada/nota_entrada_titulos.sql
\ir ../../../../demo/notes/entrada/regras_imposto_entrada.sql
