-- Demo rows of freight/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/freight/fretes/fretes_ctrc.sql
\ir ../../../../demo/freight/fretes/fretes_ctrc_empresa.sql
\ir ../../../../demo/freight/logistica/rastreabilidade.sql
