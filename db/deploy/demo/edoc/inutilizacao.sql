\ir ../../../demo/edoc/inutilizacao.sql
