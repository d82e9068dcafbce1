\ir ../../../edoc/inutilizacao.sql
