-- Demo rows of freight/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../freight/logistica/monitoramento_ravex.sql
\ir ../../../../freight/logistica/monitoramento_viagem.sql
\ir ../../../../freight/logistica/montagem.sql
\ir ../../../../freight/logistica/montagem_armazem.sql
