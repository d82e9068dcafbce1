\ir ../../../chave.psql
\ir ../../../demo/edoc/edoc.sql
