-- Demo rows of finance/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/finance/receber/banco.sql
\ir ../../../../demo/finance/receber/cobranca.sql
