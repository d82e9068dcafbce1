\ir ../../../chave.psql
\ir ../../../demo/fiscalnotes/nota_editor.sql
