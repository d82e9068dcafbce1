-- Demo rows of edoc/, file by file, in the order they need.
\ir ../../../chave.psql
\ir ../../../demo/edoc/cadastro_sefaz.sql
\ir ../../../demo/edoc/cancelamento.sql
\ir ../../../demo/edoc/cte.sql
\ir ../../../demo/edoc/cte_abas.sql
\ir ../../../demo/edoc/cte_impressao.sql
