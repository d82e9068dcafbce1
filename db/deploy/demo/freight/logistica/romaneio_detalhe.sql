-- Demo rows of freight/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/freight/logistica/romaneio_detalhe.sql
\ir ../../../../demo/freight/logistica/romaneio_detalhe_adquirente.sql
\ir ../../../../demo/freight/logistica/romaneio_detalhe_armazem.sql
\ir ../../../../demo/freight/logistica/romaneio_handoffs.sql
\ir ../../../../demo/freight/logistica/romaneio_tipo_operacao.sql
