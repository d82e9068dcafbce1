-- Demo rows of edoc/, file by file, in the order they need.
\ir ../../../chave.psql
\ir ../../../demo/edoc/mdfe.sql
\ir ../../../demo/edoc/mdfe_ciclo.sql
\ir ../../../demo/edoc/mdfe_envio.sql
