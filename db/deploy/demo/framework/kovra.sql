\ir ../../../chave.psql
\ir ../../../demo/framework/kovra.sql
