\ir ../../../../chave.psql
\ir ../../../../demo/notes/avulsa/nota_avulsa_formularios_iv.sql
