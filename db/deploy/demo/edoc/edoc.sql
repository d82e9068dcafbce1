\ir ../../../demo/edoc/edoc.sql
