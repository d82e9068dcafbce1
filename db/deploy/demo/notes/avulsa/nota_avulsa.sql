\ir ../../../../chave.psql
\ir ../../../../demo/notes/avulsa/nota_avulsa.sql
