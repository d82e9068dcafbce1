-- Demo rows of freight/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../freight/fretes/seguro_frete.sql
\ir ../../../../freight/logistica/smp_carga.sql
