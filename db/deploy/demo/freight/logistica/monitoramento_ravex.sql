-- Demo rows of freight/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/freight/logistica/monitoramento_ravex.sql
\ir ../../../../demo/freight/logistica/monitoramento_viagem.sql
\ir ../../../../demo/freight/logistica/montagem.sql
\ir ../../../../demo/freight/logistica/montagem_armazem.sql
