-- Demo rows of invoicing/, file by file, in the order they need.
\ir ../../../../../chave.psql
\ir ../../../../invoicing/faturamento/tx2_cupom.sql
\ir ../../../../invoicing/faturamento/tx2_pdv_resto.sql
