\ir ../../../chave.psql
\ir ../../../demo/edoc/sat.sql
