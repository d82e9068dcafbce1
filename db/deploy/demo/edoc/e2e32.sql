\ir ../../../chave.psql
\ir ../../../demo/edoc/e2e32.sql
