\ir ../../../../chave.psql
\ir ../../../../demo/notes/avulsa/nota_avulsa_item.sql
