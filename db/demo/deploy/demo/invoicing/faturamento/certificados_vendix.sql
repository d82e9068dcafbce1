-- Demo rows of invoicing/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../invoicing/faturamento/certificados_vendix.sql
\ir ../../../../invoicing/faturamento/guias_vendix.sql
