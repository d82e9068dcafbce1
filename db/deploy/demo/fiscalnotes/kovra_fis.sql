\ir ../../../chave.psql
\ir ../../../demo/fiscalnotes/kovra_fis.sql
