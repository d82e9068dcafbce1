\ir ../../../../chave.psql
\ir ../../../edoc/sat.sql
