\ir ../../../../chave.psql
\ir ../../../fiscalnotes/nota_editor.sql
