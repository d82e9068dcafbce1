-- Demo rows of edoc/, file by file, in the order they need.
\ir ../../../../chave.psql
\ir ../../../edoc/nfce.sql
\ir ../../../edoc/nfe_cancelamento.sql
\ir ../../../edoc/nfe_ciclo.sql
\ir ../../../edoc/nfe_envio.sql
\ir ../../../edoc/nfe_fachadas.sql
\ir ../../../edoc/nfe_pipe.sql
\ir ../../../edoc/nfe_seguimento.sql
\ir ../../../edoc/nfe_texto.sql
\ir ../../../edoc/nfse.sql
\ir ../../../edoc/nfse_epec.sql
\ir ../../../edoc/nfse_gerenciador.sql
