-- Demo rows of edoc/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../edoc/mdfe.sql
\ir ../../../edoc/mdfe_ciclo.sql
\ir ../../../edoc/mdfe_envio.sql
