-- Demo rows of finance/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../finance/receber/banco.sql
\ir ../../../../finance/receber/cobranca.sql
