\ir ../../../demo/edoc/chaves_do_dia.sql
