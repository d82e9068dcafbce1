-- Demo rows of fiscalnotes/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../fiscalnotes/notas_contrato.sql
\ir ../../../fiscalnotes/notas_faturadas.sql
\ir ../../../fiscalnotes/notas_fiscais.sql
\ir ../../../fiscalnotes/notas_fiscais_detalhe.sql
\ir ../../../fiscalnotes/notas_fiscais_eventos.sql
\ir ../../../fiscalnotes/notas_layout.sql
