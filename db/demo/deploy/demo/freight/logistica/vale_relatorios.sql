-- Demo rows of freight/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../freight/logistica/vale_relatorios.sql
\ir ../../../../freight/logistica/viagem_documentos.sql
\ir ../../../../freight/logistica/viagem_ravex_soap.sql
\ir ../../../../freight/logistica/expedicao_carga.sql
