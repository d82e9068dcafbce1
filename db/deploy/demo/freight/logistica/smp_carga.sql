\ir ../../../../chave.psql
\ir ../../../../demo/freight/logistica/smp_carga.sql
