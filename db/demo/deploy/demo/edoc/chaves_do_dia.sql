\ir ../../../edoc/chaves_do_dia.sql
