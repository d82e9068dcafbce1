-- Demo rows of finance/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/finance/receber/boleto.sql
\ir ../../../../demo/finance/receber/boleto_laser.sql
\ir ../../../../demo/finance/receber/boletos_matriciais.sql
