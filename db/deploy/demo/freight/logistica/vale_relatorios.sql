-- Demo rows of freight/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/freight/logistica/vale_relatorios.sql
\ir ../../../../demo/freight/logistica/viagem_documentos.sql
\ir ../../../../demo/freight/logistica/viagem_ravex_soap.sql
\ir ../../../../demo/freight/logistica/expedicao_carga.sql
