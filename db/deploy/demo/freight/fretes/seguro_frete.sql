-- Demo rows of freight/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/freight/fretes/seguro_frete.sql
\ir ../../../../demo/freight/logistica/smp_carga.sql
