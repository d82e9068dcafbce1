-- Demo rows of invoicing/faturamento, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/invoicing/faturamento/certificados.sql
\ir ../../../../demo/invoicing/faturamento/certificados_avulsos.sql
\ir ../../../../demo/invoicing/faturamento/certificados_host.sql
\ir ../../../../demo/invoicing/faturamento/guias_avulsas.sql
