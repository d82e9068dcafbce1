-- Demo rows of freight/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../freight/fretes/fretes_ctrc.sql
\ir ../../../../freight/fretes/fretes_ctrc_empresa.sql
\ir ../../../../freight/logistica/rastreabilidade.sql
