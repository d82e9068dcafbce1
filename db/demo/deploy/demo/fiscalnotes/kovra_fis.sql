\ir ../../../../chave.psql
\ir ../../../fiscalnotes/kovra_fis.sql
