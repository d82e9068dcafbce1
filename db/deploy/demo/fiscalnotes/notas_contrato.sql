-- Demo rows of fiscalnotes/, file by file, in the order they need.
\ir ../../../chave.psql
\ir ../../../demo/fiscalnotes/notas_contrato.sql
\ir ../../../demo/fiscalnotes/notas_faturadas.sql
\ir ../../../demo/fiscalnotes/notas_fiscais.sql
\ir ../../../demo/fiscalnotes/notas_fiscais_detalhe.sql
\ir ../../../demo/fiscalnotes/notas_fiscais_eventos.sql
\ir ../../../demo/fiscalnotes/notas_layout.sql
