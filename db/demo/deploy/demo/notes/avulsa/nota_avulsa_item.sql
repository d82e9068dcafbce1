\ir ../../../../../chave.psql
\ir ../../../../notes/avulsa/nota_avulsa_item.sql
