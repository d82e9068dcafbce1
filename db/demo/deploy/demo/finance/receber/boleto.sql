-- Demo rows of finance/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../finance/receber/boleto.sql
\ir ../../../../finance/receber/boleto_laser.sql
\ir ../../../../finance/receber/boletos_matriciais.sql
