\ir ../../../../../chave.psql
\ir ../../../../notes/avulsa/nota_avulsa.sql
