-- Demo rows of edoc/, file by file, in the order they need.
\ir ../../../chave.psql
\ir ../../../demo/edoc/nfce.sql
\ir ../../../demo/edoc/nfe_cancelamento.sql
\ir ../../../demo/edoc/nfe_ciclo.sql
\ir ../../../demo/edoc/nfe_envio.sql
\ir ../../../demo/edoc/nfe_fachadas.sql
\ir ../../../demo/edoc/nfe_pipe.sql
\ir ../../../demo/edoc/nfe_seguimento.sql
\ir ../../../demo/edoc/nfe_texto.sql
\ir ../../../demo/edoc/nfse.sql
\ir ../../../demo/edoc/nfse_epec.sql
\ir ../../../demo/edoc/nfse_gerenciador.sql
