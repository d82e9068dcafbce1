\ir ../../../chave.psql
\ir ../../../demo/layouts/modelos.sql
