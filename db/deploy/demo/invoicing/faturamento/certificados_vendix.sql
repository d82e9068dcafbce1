-- Demo rows of invoicing/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../../demo/invoicing/faturamento/certificados_vendix.sql
\ir ../../../../demo/invoicing/faturamento/guias_vendix.sql
