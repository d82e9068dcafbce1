-- Demo rows of freight/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../freight/logistica/romaneio_detalhe.sql
\ir ../../../../freight/logistica/romaneio_detalhe_adquirente.sql
\ir ../../../../freight/logistica/romaneio_detalhe_armazem.sql
\ir ../../../../freight/logistica/romaneio_handoffs.sql
\ir ../../../../freight/logistica/romaneio_tipo_operacao.sql
