-- Demo rows of edoc/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../edoc/cadastro_sefaz.sql
\ir ../../../edoc/cancelamento.sql
\ir ../../../edoc/cte.sql
\ir ../../../edoc/cte_abas.sql
\ir ../../../edoc/cte_impressao.sql
